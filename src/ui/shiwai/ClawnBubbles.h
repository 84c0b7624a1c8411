#pragma once
#include "ui/shiwai/BalloonHolder.h"

namespace ui::shiwai {

// The clown with nine balloons b0..b8; takes back any of its own balloons,
// even one whose slot already shows a balloon.
class ClawnBubbles : public BalloonHolder {
public:
    ClawnBubbles();
    bool holdsHallBalloons() const override { return true; }

protected:
    std::optional<std::string> targetNameOf(ui::base::InteractiveObj* item) const override;
};

}  // namespace ui::shiwai
