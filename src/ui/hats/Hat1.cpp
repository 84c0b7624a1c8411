/*
 * Builds hall hat 1; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat1.h"

namespace ui::hats {

Hat1::Hat1() : Hat("ui.hats.Hat1") {
    setClassName("ui.hats.Hat1");
    _hatId = 1;
}

}  // namespace ui::hats
