#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::caidan {

// The special cotton candy: held large, and gone for good once eaten.
class SpecialMHT : public ui::base::FoodItem {
public:
    SpecialMHT();
    // Once eaten it only leaves its parent; otherwise the item's rebirth.
    void reborn() override;
};

}  // namespace ui::caidan
