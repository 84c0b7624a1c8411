/*
 * Marks a blocked area with two push rules, y by 10 first and then x by -10.
 */
#include "ui/disableShapes/Disable2BottomLeft.h"

namespace ui::disableShapes {

Disable2BottomLeft::Disable2BottomLeft() : DisableShape("ui.disableShapes.Disable2BottomLeft") {}

std::vector<vo::AdjustMethod> Disable2BottomLeft::pushRules() const {
    return {{vo::AdjustMethod::Y, 10}, {vo::AdjustMethod::X, -10}};
}

}  // namespace ui::disableShapes
