#pragma once
#include "ui/shiwai/BalloonHolder.h"

namespace ui::bingfang {

// The balloon stand with three balloons p1..p3; a balloon comes back only
// while its own slot is empty.
class BingFangBalloonC : public ui::shiwai::BalloonHolder {
public:
    BingFangBalloonC();
    bool holdsHallBalloons() const override { return true; }

protected:
    std::optional<std::string> targetNameOf(ui::base::InteractiveObj* item) const override;
    bool refusesShownSlot() const override { return true; }
};

}  // namespace ui::bingfang
