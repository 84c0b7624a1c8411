/*
 * Sets up the symbol and class name; drop handling is inherited unchanged.
 */
#include "ui/aiji/BigChair2.h"

namespace ui::aiji {

BigChair2::BigChair2() : DropContainer("ui.aiji.BigChair2") {
    setClassName("ui.aiji.BigChair2");
}

}  // namespace ui::aiji
