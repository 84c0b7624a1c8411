#pragma once
#include "ui/base/FoodItem.h"

namespace ui::nanji {

// A roasted marshmallow, for the sticks and the racks.
class KaoMianHuaTang : public ui::base::FoodItem {
public:
    KaoMianHuaTang();
};

}  // namespace ui::nanji
