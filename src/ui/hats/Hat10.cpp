/*
 * Builds the flower garland; _hatId 10 is its hat view frame.
 */
#include "ui/hats/Hat10.h"

namespace ui::hats {

Hat10::Hat10() : Hat("ui.hats.Hat10") {
    setClassName("ui.hats.Hat10");
    _hatId = 10;
}

}  // namespace ui::hats
