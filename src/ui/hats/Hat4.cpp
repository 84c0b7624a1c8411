/*
 * Builds hall hat 4; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat4.h"

namespace ui::hats {

Hat4::Hat4() : Hat("ui.hats.Hat4") {
    setClassName("ui.hats.Hat4");
    _hatId = 4;
}

}  // namespace ui::hats
