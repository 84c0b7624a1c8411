#include "ui/base/BaseLamp.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "events/ExEvent.h"
#include "rt/input/PointerEvent.h"
#include "vo/LampData.h"

namespace ui::base {

BaseLamp::BaseLamp() {
    setClassName("ui.base.BaseLamp");
    init();
}

BaseLamp::BaseLamp(const std::string& symbolName) : rt::MovieClip(symbolName) {
    setClassName(symbolName);
    init();
}

void BaseLamp::init() {
    gotoAndStop(FRAME_OFF);
    useHitArea();
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); }, this);
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_UP, [this](rt::Event& e) { onRelease(e); }, this);
}

void BaseLamp::useHitArea() {
    auto area = getChildByName("lamp");
    if (!area) {
        setHitArea(nullptr);  // the whole lamp reacts
        return;
    }
    // Only the drawn area of "lamp" reacts, and it is never a target itself.
    area->setMouseEnabled(false);
    if (auto* box = dynamic_cast<rt::Container*>(area.get())) box->setMouseChildren(false);
    setHitArea(area);
}

rt::Rect BaseLamp::getPlaceArea() {
    return getBounds(this);
}

void BaseLamp::onPress(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p) return;
    // Not stopped: the game activity also sees it, so a drag from a lamp scrolls.
    touchedId_ = MouseTouch::getTouchID(e);
    touchPt_ = {p->stageX, p->stageY};
    touched_ = true;
}

void BaseLamp::onRelease(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p || !touched_ || MouseTouch::getTouchID(e) != touchedId_) return;
    if (rt::Point::distance({p->stageX, p->stageY}, touchPt_) >= TAP_DISTANCE) return;
    onTap();
}

void BaseLamp::onTap() {
    controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_LAMP);
    gotoAndStop(FRAME_OFF + FRAME_LIT - currentFrame());
    useHitArea();  // art may draw "lamp" anew on the other frame
    if (name().compare(0, 4, "lamp") != 0) return;
    vo::LampData data{name(), currentFrame() == FRAME_LIT};
    dispatchEvent(events::ExEvent(LAMP, data, true));
}

}  // namespace ui::base
