/*
 * Hands Hat the symbol name and number, adding no behaviour.
 */
#include "ui/aiji/Crown.h"

namespace ui::aiji {

Crown::Crown() : Hat("ui.aiji.Crown", HAT_ID) {}

}  // namespace ui::aiji
