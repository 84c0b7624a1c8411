/*
 * An InteractiveObj with its own symbol name and no added behaviour.
 */
#include "ui/aiji/ShaBu.h"

namespace ui::aiji {

ShaBu::ShaBu() : InteractiveObj("ui.aiji.ShaBu") {
    setClassName("ui.aiji.ShaBu");
}

}  // namespace ui::aiji
