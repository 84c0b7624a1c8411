/*
 * Carries TYPE_CAKE1 too, so type does not distinguish it from Cake1.
 */
#include "ui/bf1/Cake2.h"

#include "vo/Constant.h"

namespace ui::bf1 {

Cake2::Cake2() : FoodItem("ui.bf1.Cake2") {
    setClassName("ui.bf1.Cake2");
    type = vo::Constant::TYPE_CAKE1;
}

}  // namespace ui::bf1
