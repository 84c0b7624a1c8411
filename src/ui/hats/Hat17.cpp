/*
 * Builds hall hat 17; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat17.h"

namespace ui::hats {

Hat17::Hat17() : Hat("ui.hats.Hat17") {
    setClassName("ui.hats.Hat17");
    _hatId = 17;
}

}  // namespace ui::hats
