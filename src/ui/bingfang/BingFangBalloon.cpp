#include "ui/bingfang/BingFangBalloon.h"

#include "rt/anim/Tween.h"
#include "vo/Constant.h"

namespace ui::bingfang {

BingFangBalloon::BingFangBalloon() : InteractiveObj() {
    init();
}

BingFangBalloon::BingFangBalloon(const std::string& symbolName) : InteractiveObj(symbolName) {
    init();
}

void BingFangBalloon::init() {
    setClassName("ui.bingfang.BingFangBalloon");
    type = vo::Constant::TYPE_BING_FANG_BALLOON;
    gravity = -1;
}

void BingFangBalloon::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    // Picked up, it hangs straight from the finger at once, not after the
    // base's turn.
    if (action.type == vo::ItemAction::SELECTED) {
        rt::Tween::killProperties(this, {"rotation"});
        setRotation(0);
    }
}

}  // namespace ui::bingfang
