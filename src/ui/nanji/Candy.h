#pragma once
#include "ui/base/FoodItem.h"

namespace ui::nanji {

// A sweet out of the fishing hole; sent back, its catch number goes back into the pool.
class Candy : public ui::base::FoodItem {
public:
    Candy();
    void reborn() override;
};

}  // namespace ui::nanji
