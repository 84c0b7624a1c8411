#include "ui/shiwai/Bubble.h"

#include "rt/anim/Tween.h"
#include "vo/Constant.h"

namespace ui::shiwai {

Bubble::Bubble() : InteractiveObj() {
    init();
}

Bubble::Bubble(const std::string& symbolName) : InteractiveObj(symbolName) {
    init();
}

void Bubble::init() {
    setClassName("ui.shiwai.Bubble");
    type = vo::Constant::TYPE_BUBBLE;
    gravity = -1;
}

void Bubble::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    // Picked up, it hangs straight from the finger at once, not after the
    // base's turn.
    if (action.type == vo::ItemAction::SELECTED) {
        rt::Tween::killProperties(this, {"rotation"});
        setRotation(0);
    }
}

}  // namespace ui::shiwai
