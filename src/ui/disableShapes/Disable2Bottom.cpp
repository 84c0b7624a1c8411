/*
 * Marks a blocked area with a single y rule of 10, which pushes items below it.
 */
#include "ui/disableShapes/Disable2Bottom.h"

namespace ui::disableShapes {

Disable2Bottom::Disable2Bottom() : DisableShape("ui.disableShapes.Disable2Bottom") {}

std::vector<vo::AdjustMethod> Disable2Bottom::pushRules() const {
    return {{vo::AdjustMethod::Y, 10}};
}

}  // namespace ui::disableShapes
