/*
 * Builds hall hat 8; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat8.h"

namespace ui::hats {

Hat8::Hat8() : Hat("ui.hats.Hat8") {
    setClassName("ui.hats.Hat8");
    _hatId = 8;
}

}  // namespace ui::hats
