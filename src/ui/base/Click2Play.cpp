/*
 * Pairs a press with a release by the same pointer and turns a short enough move into a tap.
 * onDown stores the pointer and point, onStop checks them and calls handleClick, which subclasses
 * override.
 */
#include "ui/base/Click2Play.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/input/PointerEvent.h"

namespace ui::base {

Click2Play::Click2Play() : Click2Play("ui.base.Click2Play") {}

Click2Play::Click2Play(const std::string& symbolName) : rt::MovieClip(symbolName) {
    setClassName(symbolName);
    init();
}

void Click2Play::init() {
    gotoAndStop(1);
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onDown(e); }, this);
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_UP, [this](rt::Event& e) { onStop(e); }, this);
}

rt::Rect Click2Play::getPlaceArea() {
    return getBounds(this);
}

void Click2Play::onDown(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p) return;
    // Not stopped: the game activity sees the press too and may slide the scene.
    touchedId = MouseTouch::getTouchID(e);
    touchPt = rt::Point{p->stageX, p->stageY};
}

void Click2Play::onStop(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p || !touchPt || MouseTouch::getTouchID(e) != touchedId) return;
    // Exactly 30 is too far: a move of 18 by 24 is no tap.
    if (rt::Point::distance({p->stageX, p->stageY}, *touchPt) >= TAP_DISTANCE) return;
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    // Cleared before the reaction, so another release needs a new press to count.
    touchPt.reset();
    handleClick();
}

void Click2Play::handleClick() {
    // On other frames a tap still sounds but changes nothing.
    if (currentFrame() == 1) gotoAndStop(2);
}

}  // namespace ui::base
