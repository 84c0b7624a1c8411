/*
 * Tells a quick flick of the box from an ordinary drag and, on a flick, swaps the box for its
 * present. SELECTED stores the time and stage position of the press and HANDLED measures against
 * both, so the test relies on the SELECTED record coming first. unwrap then puts the present in
 * the box's place and dispatches a drop for it, as if it had been dragged there itself.
 */
#include "ui/base/GiftBox.h"

#include <algorithm>

#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "events/DragEvent.h"
#include "log.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

const std::vector<std::string>& GiftBox::surprises() {
    static const std::vector<std::string> names{"ui.shiwai.JiNianPin1", "ui.shiwai.JiNianPin2", "ui.shiwai.JiNianPin3",
                                                "ui.bf1.Cake1", "ui.bf1.Cake2"};
    return names;
}

GiftBox::GiftBox() : InteractiveObj("ui.base.GiftBox") {
    setClassName("ui.base.GiftBox");
    type = vo::Constant::TYPE_GIFT_BOX;
    skin(1);
}

void GiftBox::skin(int frame) {
    _skin = frame;
    gotoAndStop(frame);
}

rt::Point GiftBox::stagePosition() const {
    const auto* p = parent();
    return p ? p->localToGlobal({x(), y()}) : rt::Point{x(), y()};
}

void GiftBox::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ItemAction::SELECTED) {
        pressStamp = rt::nowMs();
        pressPt = stagePosition();
    } else if (action.type == vo::ItemAction::HANDLED) {
        const uint32_t held = rt::nowMs() - pressStamp;
        rt::Point at = stagePosition();
        at.y -= controller::ScreenSolution::getInstance().dragOffsetY;  // without the drag lift
        // Both limits are strict: 150 ms and 20 pixels unwrap, 200 ms or 30 pixels do not.
        if (held < UNPACK_MS && rt::Point::distance(at, pressPt) < UNPACK_DISTANCE) {
            controller::sound::SoundCtrller::getInstance().showFx("FX_DO_UNPACK");
            unwrap();
        }
    }
}

void GiftBox::unwrap() {
    // removeChild below may drop the last owner of the box, yet destroy still runs on it
    // afterwards.
    auto keep = keepAlive();
    auto* home = parent();
    if (!home) return;
    if (!gift) {
        const auto& names = surprises();
        // With five names, a draw of 0.5 gives 2.5 and so index 2; the min keeps a draw of exactly
        // 1 at index 4.
        const size_t pick = std::min(names.size() - 1, static_cast<size_t>(rt::random01() * names.size()));
        if (rt::ClassRegistry::has(names[pick])) gift = rt::ClassRegistry::createAs<InteractiveObj>(names[pick]);
        if (!gift) {
            // The box stays wrapped rather than losing the present.
            log(this, "no surprise class", names[pick]);
            return;
        }
    }
    auto present = std::move(gift);
    gift.reset();
    present->setPosition(x(), y());
    home->addChild(present);
    auto record = std::make_shared<vo::TouchedPointItem>(present.get());
    // Taken while the box still has its parent, since stagePosition falls back to plain x and y
    // without one.
    record->curPoint = stagePosition();
    record->touchedPoint = {x(), y()};
    home->removeChild(this);
    vo::GameData::doPack();
    present->dispatchEvent(events::DragEvent(events::DragEvent::DRAG_DROP, nullptr, record));
    present->giftIn();
    destroy();
}

void GiftBox::showTransformAni() {
    // Takes off the clip of an earlier call, so repeated calls do not stack animations.
    if (auto* old = curAni.get()) {
        if (auto* p = old->parent()) p->removeChild(old);
    }
    if (auto ani = playPackAni()) curAni = rt::Weak<rt::MovieClip>(ani);
}

void GiftBox::destroy() {
    InteractiveObj::destroy();
    gift.reset();
}

}  // namespace ui::base
