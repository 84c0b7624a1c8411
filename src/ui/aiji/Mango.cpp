/*
 * A Fruit with its own symbol name and item type.
 */
#include "ui/aiji/Mango.h"

#include "vo/Constant.h"

namespace ui::aiji {

Mango::Mango() : Fruit("ui.aiji.Mango") {
    setClassName("ui.aiji.Mango");
    type = vo::Constant::TYPE_MANGO;
}

}  // namespace ui::aiji
