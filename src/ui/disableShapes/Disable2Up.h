#pragma once
#include "ui/disableShapes/DisableShape.h"

namespace ui::disableShapes {

// A blocked area; its class alone names the push rules.
class Disable2Up : public DisableShape {
public:
    Disable2Up();
    std::vector<vo::AdjustMethod> pushRules() const override;
};

}  // namespace ui::disableShapes
