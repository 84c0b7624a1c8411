#pragma once
#include "ui/shiwai/ShaoKaoFood.h"

namespace ui::shiwai {

// A grill skewer with its own place in the skewer basket.
class ShaoKao1 : public ShaoKaoFood {
public:
    ShaoKao1();
    BasketInfo basketInfo() const override { return {-34, -18, 85, false}; }
};

}  // namespace ui::shiwai
