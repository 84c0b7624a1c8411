#pragma once
#include <string>

#include "ui/supermarket/Fruit.h"

namespace ui::aiqinhai {

// An orange of the island.
class Orange : public ui::supermarket::Fruit {
public:
    Orange();
};

}  // namespace ui::aiqinhai
