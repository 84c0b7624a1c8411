/*
 * Builds hall hat 6; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat6.h"

namespace ui::hats {

Hat6::Hat6() : Hat("ui.hats.Hat6") {
    setClassName("ui.hats.Hat6");
    _hatId = 6;
}

}  // namespace ui::hats
