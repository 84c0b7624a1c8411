/*
 * Stops scenery on its current frame and answers with the fixed area if one was given, otherwise
 * with the base class's area.
 */
#include "ui/aiqinhai/Decoration.h"

namespace ui::aiqinhai {

Decoration::Decoration(const std::string& dottedName) : NormalSceneItem(dottedName) {
    stop();
}

Decoration::Decoration(const std::string& dottedName, double x, double y, double width, double height)
    : NormalSceneItem(dottedName), area_(rt::Rect{x, y, width, height}) {
    stop();
}

rt::Rect Decoration::getPlaceArea() {
    return area_ ? *area_ : NormalSceneItem::getPlaceArea();
}

}  // namespace ui::aiqinhai
