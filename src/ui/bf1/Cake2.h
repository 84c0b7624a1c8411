#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::bf1 {

// A cake; all four cakes are one kind of food and differ only in looks.
class Cake2 : public ui::base::FoodItem {
public:
    Cake2();
};

}  // namespace ui::bf1
