/*
 * Marks a blocked area whose single push rule is y by -10, with no x rule.
 */
#include "ui/disableShapes/Disable2Up.h"

namespace ui::disableShapes {

Disable2Up::Disable2Up() : DisableShape("ui.disableShapes.Disable2Up") {}

std::vector<vo::AdjustMethod> Disable2Up::pushRules() const {
    return {{vo::AdjustMethod::Y, -10}};
}

}  // namespace ui::disableShapes
