/*
 * Hands out boarding passes from a stock shared by all kiosks. A press and release on ani is
 * judged as a tap by time and distance; a tap then puts a new pass into c and raises it by
 * widening the slot's scroll window. A press on the slot hands that pass over to dragging. The
 * frame of ani follows along: 2 to 8 prints, 10 to 15 shows the pass taken, 16 onward an empty
 * stock. recycle() refills the stock and can bring an empty kiosk back to frame 1.
 */
#include "ui/shiwai/SelfZhiJiMachine.h"

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Clock.h"
#include "ui/shiwai/DengJiPai.h"

namespace ui::shiwai {

namespace {

rt::Point stagePoint(const rt::Event& e) {
    auto* p = dynamic_cast<const rt::PointerEvent*>(&e);
    return p ? rt::Point{p->stageX, p->stageY} : rt::Point{};
}

}  // namespace

int SelfZhiJiMachine::count = SelfZhiJiMachine::STOCK;
rt::Weak<SelfZhiJiMachine> SelfZhiJiMachine::instance_;

SelfZhiJiMachine* SelfZhiJiMachine::getInstance() {
    return instance_.get();
}

void SelfZhiJiMachine::recycle() {
    if (auto* kiosk = getInstance()) {
        kiosk->doRecycle();
        return;
    }
    // No kiosk to show it; the pass still counts.
    ++count;
    log("ui.shiwai.SelfZhiJiMachine", "recycle without a kiosk", count);
}

SelfZhiJiMachine::SelfZhiJiMachine() : DropContainer("ui.shiwai.SelfZhiJiMachine") {
    setClassName("ui.shiwai.SelfZhiJiMachine");
    // The newest kiosk replaces an older one here, and recycle() reaches only this one.
    instance_ = this;
    ani = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("ani"));
    c = std::dynamic_pointer_cast<rt::Container>(getChildByName("c"));
    if (!ani || !c) log(this, "art missing: ani or c");
    if (ani) {
        rt::MovieClip* a = ani.get();
        ani->gotoAndStop(1);
        // The scripts capture the raw pointer; a shared_ptr stored inside the clip's own script
        // would keep the clip alive forever.
        ani->addFrameScript(1, [a] { a->stop(); });
        ani->addFrameScript(FRAME_PASS_OUT, [a] { a->stop(); });
        ani->addFrameScript(FRAME_DECIDE, [a] {
            // The rest pose after a pass was taken, unless the stock ran out.
            if (count > 0) a->stop();
        });
        int last = ani->totalFrames();
        // Stops the empty-stock run on its last frame. When the clip ends on 15 itself, no second
        // script is put there.
        if (last > FRAME_DECIDE) ani->addFrameScript(last, [a] { a->stop(); });
        MouseTouch::addEventListener(ani.get(), rt::PointerEvent::MOUSE_DOWN, this, &SelfZhiJiMachine::onAniDown);
        MouseTouch::addEventListener(ani.get(), rt::PointerEvent::MOUSE_UP, this, &SelfZhiJiMachine::onAniUp);
    }
    if (c) {
        c->removeChildren();
        // The pass must not receive presses while in the slot, so that onSlotDown decides when it
        // leaves.
        c->setMouseChildren(false);
        MouseTouch::addEventListener(c.get(), rt::PointerEvent::MOUSE_DOWN, this, &SelfZhiJiMachine::onSlotDown);
    }
    setRise(0);
}

void SelfZhiJiMachine::doRecycle() {
    ++count;
    // Frames past 15 are reached only with no stock left; at lower frames the script on 15 reads
    // the new count by itself.
    if (ani && ani->currentFrame() > FRAME_DECIDE) ani->gotoAndStop(1);
}

DengJiPai* SelfZhiJiMachine::passInSlot() const {
    if (!c) return nullptr;
    for (int i = 0; i < c->numChildren(); ++i) {
        if (auto* pass = dynamic_cast<DengJiPai*>(c->getChildAt(i).get())) return pass;
    }
    return nullptr;
}

void SelfZhiJiMachine::setRise(double h) {
    riseH_ = h;
    // The window spans y 72 - h to 72: h 0 shows nothing, h 18 gives y 54 and height 18.
    if (c) c->setScrollRect(rt::Rect{0, SLOT_H - h, SLOT_W, h});
}

void SelfZhiJiMachine::onAniDown(rt::Event& e) {
    touchedInfo = TouchedInfo{stagePoint(e), rt::nowMs()};
}

void SelfZhiJiMachine::onAniUp(rt::Event& e) {
    if (!touchedInfo) return;
    TouchedInfo press = *touchedInfo;
    touchedInfo.reset();
    // Any finger counts: the pointer id is not compared.
    double scale = controller::ScreenSolution::getInstance().scale;
    if (!(scale > 0)) scale = 1;
    // Unsigned subtraction survives a wrap of the 32-bit clock: stamp 4294967290 and now 10 give
    // 16 ms.
    uint32_t elapsed = rt::nowMs() - press.stamp;
    double distance = rt::Point::distance(stagePoint(e), press.pt);
    // Both limits are exclusive, and the distance grows with the screen scale: at scale 2 a finger
    // may move just under 100 stage units.
    if (elapsed < TAP_MS && distance < TAP_DISTANCE * scale) handleTap();
}

void SelfZhiJiMachine::handleTap() {
    if (!ani || !c) return;
    if (count < 1) {
        ani->gotoAndPlay(FRAME_EMPTY);
        return;
    }
    // One pass at a time: a tap while one still waits in the slot costs no stock.
    if (passInSlot()) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_NO_MACHINE");
    --count;
    auto pass = std::make_shared<DengJiPai>();
    pass->setPosition(70, 36);
    c->addChild(pass);
    ani->gotoAndPlay(FRAME_PRINT);
    setRise(0);
    // A tween left from the previous pass would go on writing riseH_ against the new one. backOut
    // runs past its target before settling, so h briefly exceeds 72 and the window's y goes
    // negative.
    rt::Tween::killTweensOf(&riseH_);
    rt::TweenTarget target = rt::TweenTarget::fields(&riseH_, this)
                                 .field(
                                     "h", [this] { return riseH_; }, [this](double h) { setRise(h); });
    rt::TweenOptions options;
    options.ease = rt::Ease::backOut(1.70158);
    rt::Tween::to(target, RISE_SECONDS, {{"h", SLOT_H}}, options);
}

void SelfZhiJiMachine::onSlotDown(rt::Event& e) {
    e.stopPropagation();
    DengJiPai* pass = passInSlot();
    // A second finger on a pass already handed out.
    if (!pass || !pass->mouseEnabled()) return;
    pass->setMouseEnabled(false);
    if (ani) ani->gotoAndPlay(FRAME_TAKEN);
    // pass is a raw pointer and the slot may hold the last owner; keep lets it be read after
    // prepare4Drag has moved it.
    auto keep = pass->keepAlive();
    pass->prepare4Drag(e);
    // Out of the slot its own presses work again.
    if (pass->parent() != c.get()) pass->setMouseEnabled(true);
}

}  // namespace ui::shiwai
