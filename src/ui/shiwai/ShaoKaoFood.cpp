/*
 * Builds skewers and looks up their basket pose by number.
 */
#include "ui/shiwai/ShaoKaoFood.h"

#include <array>

namespace ui::shiwai {

namespace {

// The basket pose of skewers 1 to 4.
constexpr std::array<ShaoKaoFood::BasketInfo, 4> kBasket{{
    {-34, -18, 85, false},
    {-53, 1, 44, false},
    {25, -19, 92, false},
    {78, -16, 104, false},
}};

}  // namespace

ShaoKaoFood::ShaoKaoFood() : FoodItem("ui.shiwai.ShaoKaoFood") {
    setClassName("ui.shiwai.ShaoKaoFood");
}

ShaoKaoFood::ShaoKaoFood(const std::string& dottedName, int number) : FoodItem(dottedName) {
    setClassName(dottedName);
    // Numbers start at 1, so 2 reads kBasket[1], the pose {-53, 1, 44}. Any number outside 1..4
    // leaves the default record with empty true.
    if (number >= 1 && number <= static_cast<int>(kBasket.size())) basket_ = kBasket[number - 1];
}

}  // namespace ui::shiwai
