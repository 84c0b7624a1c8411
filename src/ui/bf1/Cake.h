#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::bf1 {

// A cake; all four cakes are one kind of food and differ only in looks, so
// they are this class made with their dotted name ("ui.bf1.Cake3").
class Cake : public ui::base::FoodItem {
public:
    explicit Cake(const std::string& dottedName);
};

}  // namespace ui::bf1
