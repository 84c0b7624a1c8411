#pragma once
#include <string>

#include "ui/supermarket/Fruit.h"

namespace ui::aiji {

// The Egyptian market's mango.
class Mango : public ui::supermarket::Fruit {
public:
    Mango();
};

}  // namespace ui::aiji
