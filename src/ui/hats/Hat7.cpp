/*
 * Builds hall hat 7; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat7.h"

namespace ui::hats {

Hat7::Hat7() : Hat("ui.hats.Hat7") {
    setClassName("ui.hats.Hat7");
    _hatId = 7;
}

}  // namespace ui::hats
