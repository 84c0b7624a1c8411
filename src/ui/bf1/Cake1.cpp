/*
 * A FoodItem with a fixed name and the type TYPE_CAKE1.
 */
#include "ui/bf1/Cake1.h"

#include "vo/Constant.h"

namespace ui::bf1 {

Cake1::Cake1() : FoodItem("ui.bf1.Cake1") {
    setClassName("ui.bf1.Cake1");
    type = vo::Constant::TYPE_CAKE1;
}

}  // namespace ui::bf1
