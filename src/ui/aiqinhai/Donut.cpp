/*
 * Gives FoodItem the donut's name and raised foot line.
 */
#include "ui/aiqinhai/Donut.h"

namespace ui::aiqinhai {

Donut::Donut() : FoodItem("ui.aiqinhai.Donut") {
    setClassName("ui.aiqinhai.Donut");
    bottomOffset = BOTTOM_OFFSET;
}

}  // namespace ui::aiqinhai
