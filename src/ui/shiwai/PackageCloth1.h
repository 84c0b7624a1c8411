#pragma once
#include "ui/base/PackageCloth.h"

namespace ui::shiwai {

// A clothes pack that becomes a folded cloth 15 where it first reaches the stage.
class PackageCloth1 : public ui::base::PackageCloth {
public:
    PackageCloth1();
};

}  // namespace ui::shiwai
