#pragma once
#include "ui/base/PackageCloth.h"

namespace ui::shiwai {

// A clothes pack that becomes a folded cloth 14 where it first reaches the stage.
class PackageCloth2 : public ui::base::PackageCloth {
public:
    PackageCloth2();
};

}  // namespace ui::shiwai
