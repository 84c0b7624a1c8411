/*
 * Makes a floor donut that counts as TYPE_CAKE1 food.
 */
#include "ui/aiqinhai/Donut4.h"

#include "vo/Constant.h"

namespace ui::aiqinhai {

Donut4::Donut4() : FoodItem("ui.aiqinhai.Donut4") {
    setClassName("ui.aiqinhai.Donut4");
    type = vo::Constant::TYPE_CAKE1;
}

}  // namespace ui::aiqinhai
