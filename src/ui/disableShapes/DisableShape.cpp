#include "ui/disableShapes/DisableShape.h"

namespace ui::disableShapes {

DisableShape::DisableShape() : DisableShape("ui.disableShapes.DisableShape") {}

DisableShape::DisableShape(const std::string& symbolName) : rt::MovieClip(symbolName) {
    setClassName(symbolName);
}

}  // namespace ui::disableShapes
