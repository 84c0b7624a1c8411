#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The hammer: dangerous at the security belt.
class Hammer : public ui::base::InteractiveObj {
public:
    Hammer();
    rt::Rect getPlaceArea() override { return {-81, -54, 160, 94}; }
};

}  // namespace ui::shiwai
