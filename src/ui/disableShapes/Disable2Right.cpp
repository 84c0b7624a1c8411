/*
 * Marks a blocked area whose single push rule is x by 10, with no y rule.
 */
#include "ui/disableShapes/Disable2Right.h"

namespace ui::disableShapes {

Disable2Right::Disable2Right() : DisableShape("ui.disableShapes.Disable2Right") {}

std::vector<vo::AdjustMethod> Disable2Right::pushRules() const {
    return {{vo::AdjustMethod::X, 10}};
}

}  // namespace ui::disableShapes
