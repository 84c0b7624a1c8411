/*
 * Builds hall hat 14; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat14.h"

namespace ui::hats {

Hat14::Hat14() : Hat("ui.hats.Hat14") {
    setClassName("ui.hats.Hat14");
    _hatId = 14;
}

}  // namespace ui::hats
