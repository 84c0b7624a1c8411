/*
 * Builds hall hat 15; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat15.h"

namespace ui::hats {

Hat15::Hat15() : Hat("ui.hats.Hat15") {
    setClassName("ui.hats.Hat15");
    _hatId = 15;
}

}  // namespace ui::hats
