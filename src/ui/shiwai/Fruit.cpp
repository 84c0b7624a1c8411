/*
 * Sets up fruit from its own or a caller's symbol; the class name and type are the same either
 * way.
 */
#include "ui/shiwai/Fruit.h"

#include "vo/Constant.h"

namespace ui::shiwai {

Fruit::Fruit() : FoodItem("ui.shiwai.Fruit") {
    setClassName("ui.shiwai.Fruit");
    type = vo::Constant::TYPE_FRUIT;
}

Fruit::Fruit(const std::string& symbolName) : FoodItem(symbolName) {
    setClassName("ui.shiwai.Fruit");
    type = vo::Constant::TYPE_FRUIT;
}

}  // namespace ui::shiwai
