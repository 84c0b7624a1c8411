/*
 * Builds a FoodItem from the given name, with type TYPE_CAKE1 whatever the name.
 */
#include "ui/bf1/Cake.h"

#include "vo/Constant.h"

namespace ui::bf1 {

Cake::Cake(const std::string& dottedName) : FoodItem(dottedName) {
    setClassName(dottedName);
    type = vo::Constant::TYPE_CAKE1;
}

}  // namespace ui::bf1
