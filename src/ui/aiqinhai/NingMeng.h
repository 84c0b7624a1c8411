#pragma once
#include <string>

#include "ui/supermarket/Fruit.h"

namespace ui::aiqinhai {

// A lemon of the island.
class NingMeng : public ui::supermarket::Fruit {
public:
    NingMeng();
};

}  // namespace ui::aiqinhai
