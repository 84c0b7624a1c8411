/*
 * Declares a food item whose place area is 166 by 157 units.
 */
#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::shiwai {

// The durian.
class LiuLian : public ui::base::FoodItem {
public:
    LiuLian();
    rt::Rect getPlaceArea() override { return {-83, -78, 166, 157}; }
};

}  // namespace ui::shiwai
