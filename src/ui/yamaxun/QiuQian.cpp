/*
 * Turns the swing either by a held pointer or by a spring stepped on the ticker, not by both at
 * once. A press stops the free swing and listens on the stage for that pointer's moves; its
 * release drops those listeners and starts onTick(), which runs until the swing is almost still
 * and upright. Both paths turn the swing through setAngle(), so angle_ stays normalised and equal
 * to the drawn rotation.
 */
#include "ui/yamaxun/QiuQian.h"

#include <cmath>
#include <numbers>

#include "MouseTouch.h"
#include "core/Ticker.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;

QiuQian::QiuQian() : DropContainer("ui.yamaxun.QiuQian") {
    setClassName("ui.yamaxun.QiuQian");
    acceptableList = {vo::Constant::TYPE_PERSON};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onDown(e); }, this);
}

QiuQian::~QiuQian() {
    // Works with no finger down too: stage_ is then null and nothing is unlistened.
    stopFollowing();
    core::Ticker::getInstance().removeListener(&QiuQian::onTick, this);
}

double QiuQian::normalise(double degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, and -180 becomes 180.
    double a = std::fmod(degrees, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

void QiuQian::setAngle(double degrees) {
    angle_ = normalise(degrees);
    setRotation(angle_);
}

bool QiuQian::isSwinging() const {
    return core::Ticker::getInstance().hasListener(&QiuQian::onTick, const_cast<QiuQian*>(this));
}

void QiuQian::onDown(rt::Event& e) {
    // The scene never slides under the swing; a second finger leaves it to the first.
    e.stopPropagation();
    if (holding_) return;
    holding_ = true;
    touchId_ = MouseTouch::getTouchID(e);
    // A tick still running would pull the angle away from the finger.
    core::Ticker::getInstance().removeListener(&QiuQian::onTick, this);
    if (rt::Stage* s = stage()) {
        // Remembered so that stopFollowing() unlistens on the stage that was listened to, even if
        // the swing has left it since.
        stage_ = s;
        moveId_ = MouseTouch::listen(
            s, rt::PointerEvent::MOUSE_MOVE, [this](rt::Event& ev) { onMove(ev); }, this);
        upId_ = MouseTouch::listen(
            s, rt::PointerEvent::MOUSE_UP, [this](rt::Event& ev) { onUp(ev); }, this);
    }
}

void QiuQian::onMove(rt::Event& e) {
    if (!holding_ || MouseTouch::getTouchID(e) != touchId_ || !parent()) return;
    rt::Point p = parent()->globalToLocal(MouseTouch::stagePoint(e));
    // Measured from hanging straight down: a pointer right below the pivot gives 90 - 90 = 0, one
    // level with it on the right gives 0 - 90 = -90.
    setAngle(std::atan2(p.y - y(), p.x - x()) * 180 / std::numbers::pi - 90);
}

void QiuQian::onUp(rt::Event& e) {
    if (!holding_ || MouseTouch::getTouchID(e) != touchId_) return;
    stopFollowing();
    startSwing();
}

void QiuQian::stopFollowing() {
    holding_ = false;
    if (auto* s = stage_.get()) {
        MouseTouch::unlisten(s, moveId_);
        MouseTouch::unlisten(s, upId_);
    }
    stage_ = {};
    moveId_ = upId_ = 0;
}

void QiuQian::startSwing() {
    rotationSpeed = 0;
    // The pull grows with the angle and points back to zero: at 90 degrees it is -5 per tick. The
    // first tick then makes the speed -5 * 0.97 = -4.85 and the angle 85.15.
    rotationASpeed = -angle_ / 180 * 10;
    ticks_ = 0;
    core::Ticker::getInstance().addListener(&QiuQian::onTick, this);
}

void QiuQian::onTick(core::TickInfo&) {
    ++ticks_;
    rotationSpeed += rotationASpeed;
    rotationSpeed *= DAMPING;
    setAngle(angle_ + rotationSpeed);
    rotationASpeed = -angle_ / 180 * 10;
    // Both must be small: the swing is fast as it passes zero and slow at its turning points, so
    // either test alone would stop it midway.
    if (std::abs(rotationSpeed) < 1 && std::abs(angle_) < 1) {
        setAngle(0);
        core::Ticker::getInstance().removeListener(&QiuQian::onTick, this);
    }
}

bool QiuQian::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Point p = getLocalPt(obj);
    // The item's point must lie between -44.2 and 55.8 across and between 219 and 409 down, limits
    // excluded.
    return std::abs(p.x - 5.8) < 50 && p.y > 219 && p.y < 409;
}

void QiuQian::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // One rider: the one there is put down again elsewhere.
    for (int i = container->numChildren() - 1; i >= 0; --i) {
        auto rider = std::dynamic_pointer_cast<InteractiveObj>(container->getChildAt(i));
        // The loop counts down, so a rider leaving the container does not shift those still to be
        // visited. A rider dropped back on its own swing is spared.
        if (rider && rider != obj) rider->moveByAndRelease({0, 0}, this);
    }
    rt::Point p = getLocalPt(obj.get());
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    obj->moveTo(seat().x, seat().y);
}

}  // namespace ui::yamaxun
