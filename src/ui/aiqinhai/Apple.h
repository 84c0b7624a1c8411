#pragma once
#include <string>

#include "ui/supermarket/Fruit.h"

namespace ui::aiqinhai {

// An apple of the island.
class Apple : public ui::supermarket::Fruit {
public:
    Apple();
};

}  // namespace ui::aiqinhai
