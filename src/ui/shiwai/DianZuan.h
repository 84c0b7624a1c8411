#pragma once
#include "ui/base/InteractiveObj.h"

namespace ui::shiwai {

// The drill: dangerous at the security belt.
class DianZuan : public ui::base::InteractiveObj {
public:
    DianZuan();
    rt::Rect getPlaceArea() override { return {-79, -44, 159, 89}; }
};

}  // namespace ui::shiwai
