/*
 * Builds hall hat 11; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat11.h"

namespace ui::hats {

Hat11::Hat11() : Hat("ui.hats.Hat11") {
    setClassName("ui.hats.Hat11");
    _hatId = 11;
}

}  // namespace ui::hats
