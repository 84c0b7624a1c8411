#include "ui/base/Scenery.h"

namespace ui::base {

Scenery::Scenery(const std::string& dottedName, const rt::Rect& placeArea)
    : NormalSceneItem(dottedName), placeArea_(placeArea) {
    // Scenery only: presses go through to what lies behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

}  // namespace ui::base
