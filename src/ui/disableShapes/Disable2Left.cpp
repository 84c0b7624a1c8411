/*
 * Marks a blocked area whose single push rule is x by -10, with no y rule.
 */
#include "ui/disableShapes/Disable2Left.h"

namespace ui::disableShapes {

Disable2Left::Disable2Left() : DisableShape("ui.disableShapes.Disable2Left") {}

std::vector<vo::AdjustMethod> Disable2Left::pushRules() const {
    return {{vo::AdjustMethod::X, -10}};
}

}  // namespace ui::disableShapes
