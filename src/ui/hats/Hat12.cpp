/*
 * Builds hall hat 12; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat12.h"

namespace ui::hats {

Hat12::Hat12() : Hat("ui.hats.Hat12") {
    setClassName("ui.hats.Hat12");
    _hatId = 12;
}

}  // namespace ui::hats
