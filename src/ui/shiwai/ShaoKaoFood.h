#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::shiwai {

// The base of the grill skewers. basketInfo is the pose the skewer basket
// gives a skewer put into it, in the basket's coordinates.
class ShaoKaoFood : public ui::base::FoodItem {
public:
    struct BasketInfo {
        double x = 0, y = 0, rotation = 0;
        bool empty = true;  // the base's record holds nothing
    };

    ShaoKaoFood();
    virtual BasketInfo basketInfo() const { return {}; }

protected:
    explicit ShaoKaoFood(const std::string& symbolName);
};

}  // namespace ui::shiwai
