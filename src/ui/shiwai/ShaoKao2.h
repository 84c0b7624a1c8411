#pragma once
#include "ui/shiwai/ShaoKaoFood.h"

namespace ui::shiwai {

// A grill skewer with its own place in the skewer basket.
class ShaoKao2 : public ShaoKaoFood {
public:
    ShaoKao2();
    BasketInfo basketInfo() const override { return {-53, 1, 44, false}; }
};

}  // namespace ui::shiwai
