/*
 * Stops the clip on the closed frame before it is shown.
 */
#include "ui/base/PersonButton.h"

namespace ui::base {

PersonButton::PersonButton() : rt::MovieClip("ui.base.PersonButton") {
    gotoAndStop(CLOSED);
    setMouseChildren(false);
}

}  // namespace ui::base
