/*
 * Both constructors set the general fruit type; a subclass's own type must be assigned after this
 * base constructor has run.
 */
#include "ui/supermarket/Fruit.h"

#include "vo/Constant.h"

namespace ui::supermarket {

Fruit::Fruit() : FoodItem("ui.supermarket.Fruit") {
    setClassName("ui.supermarket.Fruit");
    type = vo::Constant::TYPE_FRUIT;
}

Fruit::Fruit(const std::string& symbolName) : FoodItem(symbolName) {
    setClassName("ui.supermarket.Fruit");
    type = vo::Constant::TYPE_FRUIT;
}

}  // namespace ui::supermarket
