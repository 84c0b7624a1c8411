/*
 * Carries the teapot from dragging through pouring to release. doAction broadcasts its moves, and
 * on PURE it freezes the pot and flies it to the given point; pour then plays the animation and
 * endPour unfreezes and releases it. While frozen, the pot ignores presses, sends no moves and
 * refuses another PURE.
 */
#include "ui/nanji/ChaHu.h"

#include "controller/sound/SoundCtrller.h"

namespace ui::nanji {

ChaHu::ChaHu() : InteractiveObj("ui.nanji.ChaHu") {
    setClassName("ui.nanji.ChaHu");
    areaRect = rt::Rect{-63, -76, 126, 152};
    gotoAndStop(1);
    if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { endPour(); });
}

void ChaHu::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ItemAction::DRAG_MOVE && !isFrozed()) {
        ui::shiwai::TeaPotMoveData data;
        data.obj = rt::Weak<InteractiveObj>(this);
        // Listeners run inside the broadcast and may send an action straight back to this pot, so
        // it is held until they return.
        auto keep = keepAlive();
        listener().broadcast(MOVE, &data);
    } else if (action.type == vo::ItemAction::PURE) {
        // Frozen at once: a second cup hearing the same move finds it busy.
        if (isFrozed()) return;
        _isFrozed = true;
        // The action's point is global, while the pot moves in its parent's coordinates.
        rt::Point to = parent() ? parent()->globalToLocal(action.pt) : action.pt;
        moveTo(to.x, to.y, [this](const std::vector<std::any>&) { pour(); });
    }
}

void ChaHu::onDown(rt::Event& e) {
    if (isFrozed()) return;
    InteractiveObj::onDown(e);
}

void ChaHu::pour() {
    controller::sound::SoundCtrller::getInstance().showFx("FX_DROP_WATER");
    // A pot of one frame has no end script, so the pour is ended directly; otherwise it would stay
    // frozen.
    if (totalFrames() > 1) {
        gotoAndPlay(1);
    } else {
        endPour();
    }
}

void ChaHu::endPour() {
    auto keep = keepAlive();
    gotoAndStop(1);
    _isFrozed = false;
    releaseSelf(nullptr);
}

}  // namespace ui::nanji
