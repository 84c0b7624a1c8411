#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// The second passport on the service counter.
class Passport2 : public ui::base::NormalSceneItem {
public:
    Passport2();
};

}  // namespace ui::shiwai
