#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The saw: dangerous at the security belt.
class DianJu : public ui::base::InteractiveObj {
public:
    DianJu();
    rt::Rect getPlaceArea() override { return {-86, -25, 172, 51}; }
};

}  // namespace ui::shiwai
