#pragma once
#include "ui/shiwai/ShaoKaoFood.h"

namespace ui::shiwai {

// A grill skewer with its own place in the skewer basket.
class ShaoKao4 : public ShaoKaoFood {
public:
    ShaoKao4();
    BasketInfo basketInfo() const override { return {78, -16, 104, false}; }
};

}  // namespace ui::shiwai
