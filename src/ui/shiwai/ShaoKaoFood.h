#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::shiwai {

// The grill skewers. The four of the grill are this class made with a number:
// "ui.shiwai.ShaoKao2" is ShaoKaoFood("ui.shiwai.ShaoKao2", 2). basketInfo is
// the pose the skewer basket gives a skewer put into it, in the basket's
// coordinates; each numbered skewer has its own.
class ShaoKaoFood : public ui::base::FoodItem {
public:
    struct BasketInfo {
        double x = 0, y = 0, rotation = 0;
        bool empty = true;  // the base's record holds nothing
    };

    ShaoKaoFood();
    ShaoKaoFood(const std::string& dottedName, int number);
    BasketInfo basketInfo() const { return basket_; }

private:
    BasketInfo basket_;
};

}  // namespace ui::shiwai
