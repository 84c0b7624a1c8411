/*
 * Builds hall hat 5; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat5.h"

namespace ui::hats {

Hat5::Hat5() : Hat("ui.hats.Hat5") {
    setClassName("ui.hats.Hat5");
    _hatId = 5;
}

}  // namespace ui::hats
