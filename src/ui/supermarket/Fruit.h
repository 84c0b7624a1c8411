#pragma once
#include <string>

#include "ui/base/FoodItem.h"

namespace ui::supermarket {

// The base of the worlds' fruit; each kind sets its own type.
class Fruit : public ui::base::FoodItem {
public:
    Fruit();

protected:
    // Subclasses pass the symbol of their own dotted name.
    explicit Fruit(const std::string& symbolName);
};

}  // namespace ui::supermarket
