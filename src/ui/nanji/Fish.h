#pragma once
#include "ui/base/FoodItem.h"

namespace ui::nanji {

// A fish out of the fishing hole, for the penguins and the racks; sent back, it is gone.
class Fish : public ui::base::FoodItem {
public:
    Fish();
    void reborn() override;
};

}  // namespace ui::nanji
