/*
 * Marks a blocked area with two push rules, y by 10 first and then x by 10.
 */
#include "ui/disableShapes/Disable2BottomRight.h"

namespace ui::disableShapes {

Disable2BottomRight::Disable2BottomRight() : DisableShape("ui.disableShapes.Disable2BottomRight") {}

std::vector<vo::AdjustMethod> Disable2BottomRight::pushRules() const {
    return {{vo::AdjustMethod::Y, 10}, {vo::AdjustMethod::X, 10}};
}

}  // namespace ui::disableShapes
