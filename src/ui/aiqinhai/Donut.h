#pragma once
#include "ui/base/FoodItem.h"

namespace ui::aiqinhai {

// A donut of the island's donut box; its foot line is its hole's rim.
class Donut : public ui::base::FoodItem {
public:
    static constexpr double BOTTOM_OFFSET = -24;
    Donut();
};

}  // namespace ui::aiqinhai
