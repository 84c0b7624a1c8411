/*
 * Builds hall hat 16; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat16.h"

namespace ui::hats {

Hat16::Hat16() : Hat("ui.hats.Hat16") {
    setClassName("ui.hats.Hat16");
    _hatId = 16;
}

}  // namespace ui::hats
