#include "ui/shiwai/RisingBalloon.h"

#include "rt/anim/Tween.h"

namespace ui::shiwai {

RisingBalloon::RisingBalloon(const std::string& className, int32_t itemType) : InteractiveObj() {
    setClassName(className);
    type = itemType;
    gravity = -1;
}

RisingBalloon::RisingBalloon(const std::string& dottedName, int32_t itemType, std::string slotName)
    : InteractiveObj(dottedName), targetName(std::move(slotName)) {
    setClassName(dottedName);
    type = itemType;
    gravity = -1;
}

void RisingBalloon::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    // Picked up, it hangs straight from the finger at once, not after the
    // base's turn.
    if (action.type == vo::ItemAction::SELECTED) {
        rt::Tween::killProperties(this, {"rotation"});
        setRotation(0);
    }
}

}  // namespace ui::shiwai
