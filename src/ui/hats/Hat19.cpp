/*
 * Builds hall hat 19; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat19.h"

namespace ui::hats {

Hat19::Hat19() : Hat("ui.hats.Hat19") {
    setClassName("ui.hats.Hat19");
    _hatId = 19;
}

}  // namespace ui::hats
