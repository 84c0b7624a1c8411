/*
 * Builds hall hat 3; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat3.h"

namespace ui::hats {

Hat3::Hat3() : Hat("ui.hats.Hat3") {
    setClassName("ui.hats.Hat3");
    _hatId = 3;
}

}  // namespace ui::hats
