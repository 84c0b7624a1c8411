/*
 * Builds hall hat 18; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat18.h"

namespace ui::hats {

Hat18::Hat18() : Hat("ui.hats.Hat18") {
    setClassName("ui.hats.Hat18");
    _hatId = 18;
}

}  // namespace ui::hats
