/*
 * Builds hall hat 9; _hatId holds its hat view frame.
 */
#include "ui/hats/Hat9.h"

namespace ui::hats {

Hat9::Hat9() : Hat("ui.hats.Hat9") {
    setClassName("ui.hats.Hat9");
    _hatId = 9;
}

}  // namespace ui::hats
