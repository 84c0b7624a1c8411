/*
 * Sets up a balloon with negative gravity and a tilt of -35 in the hand, its name and place area
 * given by the caller.
 */
#include "ui/nanji/Bubble.h"

#include "vo/Constant.h"

namespace ui::nanji {

Bubble::Bubble(const std::string& dottedName, const rt::Rect& placeArea)
    : InteractiveObj(dottedName), placeArea_(placeArea) {
    setClassName(dottedName);
    type = vo::Constant::TYPE_BUBBLE;
    gravity = -1;
    inHandRotation = -35;
}

}  // namespace ui::nanji
