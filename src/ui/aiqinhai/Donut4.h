#pragma once
#include "ui/base/FoodItem.h"

namespace ui::aiqinhai {

// A donut lying on the hall floor; it belongs to the island's package. Dolls
// eat it as they eat cakes, and it comes back to where it was picked up.
class Donut4 : public ui::base::FoodItem {
public:
    Donut4();
};

}  // namespace ui::aiqinhai
