/*
 * Sets up a holder with nine named slots that accepts TYPE_BUBBLE, and tells the base class which
 * slot a balloon belongs to.
 */
#include "ui/shiwai/ClawnBubbles.h"

#include "ui/shiwai/Bubble.h"
#include "vo/Constant.h"

namespace ui::shiwai {

ClawnBubbles::ClawnBubbles()
    : BalloonHolder("ui.shiwai.ClawnBubbles", "ui.shiwai.Bubble",
                    {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"}, rt::Rect{-43, 83, 76, 150}) {
    setClassName("ui.shiwai.ClawnBubbles");
    acceptableList = {vo::Constant::TYPE_BUBBLE};
}

std::optional<std::string> ClawnBubbles::targetNameOf(ui::base::InteractiveObj* item) const {
    // An item that is not a Bubble has no slot here, which nullopt reports.
    auto* bubble = dynamic_cast<Bubble*>(item);
    if (!bubble) return std::nullopt;
    return bubble->targetName;
}

}  // namespace ui::shiwai
