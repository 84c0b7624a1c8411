/*
 * Uses TYPE_CAKE1 like the other cakes, under its own name.
 */
#include "ui/bf1/Cake4.h"

#include "vo/Constant.h"

namespace ui::bf1 {

Cake4::Cake4() : FoodItem("ui.bf1.Cake4") {
    setClassName("ui.bf1.Cake4");
    type = vo::Constant::TYPE_CAKE1;
}

}  // namespace ui::bf1
