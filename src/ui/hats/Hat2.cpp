/*
 * Builds hall hat 2; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat2.h"

namespace ui::hats {

Hat2::Hat2() : Hat("ui.hats.Hat2") {
    setClassName("ui.hats.Hat2");
    _hatId = 2;
}

}  // namespace ui::hats
