/*
 * Differs from Cake2 in name only; the type is again TYPE_CAKE1.
 */
#include "ui/bf1/Cake3.h"

#include "vo/Constant.h"

namespace ui::bf1 {

Cake3::Cake3() : FoodItem("ui.bf1.Cake3") {
    setClassName("ui.bf1.Cake3");
    type = vo::Constant::TYPE_CAKE1;
}

}  // namespace ui::bf1
