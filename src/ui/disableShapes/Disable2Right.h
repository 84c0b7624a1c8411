#pragma once
#include "ui/disableShapes/DisableShape.h"

namespace ui::disableShapes {

// A blocked area; its class alone names the push rules.
class Disable2Right : public DisableShape {
public:
    Disable2Right();
    std::vector<vo::AdjustMethod> pushRules() const override;
};

}  // namespace ui::disableShapes
