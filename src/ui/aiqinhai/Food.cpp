/*
 * Passes one dotted name to both FoodItem and the class name.
 */
#include "ui/aiqinhai/Food.h"

namespace ui::aiqinhai {

Food::Food(const std::string& dottedName) : FoodItem(dottedName) {
    setClassName(dottedName);
}

}  // namespace ui::aiqinhai
