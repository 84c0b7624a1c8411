#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::aiqinhai {

// Picnic food drawn in the island's art (the meat and the bread on the long
// table's plates): eaten like any food and reborn where it was picked up.
class Food : public ui::base::FoodItem {
public:
    explicit Food(const std::string& dottedName);
};

}  // namespace ui::aiqinhai
