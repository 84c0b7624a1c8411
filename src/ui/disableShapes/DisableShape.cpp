/*
 * Holds the table of push rules by class name and gives each shape its rules at construction, by
 * looking up its dotted name there.
 */
#include "ui/disableShapes/DisableShape.h"

namespace ui::disableShapes {

const std::vector<DisableShape::Blocked>& DisableShape::blockedAreas() {
    using vo::AdjustMethod;
    // Built once, on the first call, and shared by all shapes after that.
    static const std::vector<Blocked> blocked{
        {"ui.disableShapes.Disable2Bottom", {{AdjustMethod::Y, 10}}},
        {"ui.disableShapes.Disable2BottomLeft", {{AdjustMethod::Y, 10}, {AdjustMethod::X, -10}}},
        {"ui.disableShapes.Disable2BottomRight", {{AdjustMethod::Y, 10}, {AdjustMethod::X, 10}}},
        {"ui.disableShapes.Disable2Left", {{AdjustMethod::X, -10}}},
        {"ui.disableShapes.Disable2Right", {{AdjustMethod::X, 10}}},
        {"ui.disableShapes.Disable2Up", {{AdjustMethod::Y, -10}}},
    };
    return blocked;
}

DisableShape::DisableShape() : DisableShape("ui.disableShapes.DisableShape") {}

DisableShape::DisableShape(const std::string& dottedName) : rt::MovieClip(dottedName) {
    setClassName(dottedName);
    // The name must match an entry exactly. "ui.disableShapes.DisableLine" matches none, so its
    // rules stay empty.
    for (const Blocked& b : blockedAreas()) {
        if (dottedName == b.className) rules_ = b.rules;
    }
}

}  // namespace ui::disableShapes
