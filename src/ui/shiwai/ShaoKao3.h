#pragma once
#include "ui/shiwai/ShaoKaoFood.h"

namespace ui::shiwai {

// A grill skewer with its own place in the skewer basket.
class ShaoKao3 : public ShaoKaoFood {
public:
    ShaoKao3();
    BasketInfo basketInfo() const override { return {25, -19, 92, false}; }
};

}  // namespace ui::shiwai
