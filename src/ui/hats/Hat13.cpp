/*
 * Builds hall hat 13; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat13.h"

namespace ui::hats {

Hat13::Hat13() : Hat("ui.hats.Hat13") {
    setClassName("ui.hats.Hat13");
    _hatId = 13;
}

}  // namespace ui::hats
