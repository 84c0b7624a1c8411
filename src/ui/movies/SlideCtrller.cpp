/*
 * Drags one display object along a single axis and lets it coast afterwards. A press hooks the
 * stage's move and up events and a per-frame handler; moves only store the pointer, and the frame
 * handler turns it into movement and a speed. The release removes those hooks, then springs the
 * object back to a bound or hands the last speed to a glide run by the ticker. A press, slideTo
 * and reset stop a running glide first, so that two motions do not write the same coordinate.
 */
#include "ui/movies/SlideCtrller.h"

#include <algorithm>
#include <cmath>

#include "MouseTouch.h"
#include "core/Ticker.h"
#include "rt/anim/Tween.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Clock.h"

namespace ui::movies {

SlideCtrller::SlideCtrller(rt::DisplayObject* view, std::string direction, double initVal, double minVal, double maxVal,
                           rt::DisplayObject* pressTarget)
    : view_(view),
      target_(pressTarget ? pressTarget : view),
      direction_(direction == "x" ? "x" : "y"),
      initVal_(initVal),
      minVal_(std::min(minVal, maxVal)),
      maxVal_(maxVal) {
    setClassName("ui.movies.SlideCtrller");
    MouseTouch::addEventListener(target_.get(), rt::PointerEvent::MOUSE_DOWN, this, &SlideCtrller::onPress);
}

// The stage and the ticker can outlive this object, so the drag and glide listeners must go as
// well as the press listener.
SlideCtrller::~SlideCtrller() {
    MouseTouch::removeEventListener(target_.get(), rt::PointerEvent::MOUSE_DOWN, this, &SlideCtrller::onPress);
    stopFollow();
    stopGlide();
    if (auto* v = view_.get()) rt::Tween::killProperties(v, {direction_});
}

double SlideCtrller::position() const {
    auto* v = view_.get();
    return v ? (direction_ == "x" ? v->x() : v->y()) : 0;
}

// NaN and infinity are dropped, and the object keeps its last position.
void SlideCtrller::setPosition(double value) {
    if (!std::isfinite(value)) return;
    if (auto* v = view_.get()) direction_ == "x" ? v->setX(value) : v->setY(value);
}

// Drag distances must be in the units of the x or y being set: under a parent scaled by 0.5, 10
// units on the stage are 20 here.
rt::Point SlideCtrller::toParent(const rt::Point& stagePt) const {
    auto* v = view_.get();
    if (!v || !v->parent()) return stagePt;
    return v->parent()->globalToLocal(stagePt);
}

void SlideCtrller::onPress(rt::Event& e) {
    auto* v = view_.get();
    if (!v) return;
    stopGlide();
    rt::Tween::killProperties(v, {direction_});
    pointer_ = MouseTouch::stagePoint(e);
    touchedPt_ = lastPt_ = toParent(pointer_);
    pressed_ = true;
    scrollSpeed_ = 0;
    lastStamp_ = rt::nowMs();
    // A second press during a drag restarts the points and the speed but must not add the
    // listeners twice.
    if (dragging_) return;
    dragging_ = true;
    if (auto* stage = v->stage()) {
        // Kept because the view may have left the stage by the time stopFollow removes the
        // listeners.
        stage_ = stage;
        MouseTouch::addEventListener(stage, rt::PointerEvent::MOUSE_MOVE, this, &SlideCtrller::onStageMove);
        MouseTouch::addEventListener(stage, rt::PointerEvent::MOUSE_UP, this, &SlideCtrller::onStageUp);
    }
    v->addEventListener(rt::Event::ENTER_FRAME, this, &SlideCtrller::onFrame);
}

void SlideCtrller::onStageMove(rt::Event& e) {
    pointer_ = MouseTouch::stagePoint(e);
}

void SlideCtrller::onFrame(rt::Event&) {
    uint32_t now = rt::nowMs();
    uint32_t dt = now - lastStamp_;
    if (dt == 0) return;  // no time passed: no speed to learn, nothing to move
    lastStamp_ = now;
    rt::Point cur = toParent(pointer_);
    // Old minus new: a finger moving on by 30 gives -30, and subtracting that moves the object by
    // +30. Over 15 ms the speed is -2, which the glide subtracts in the same way.
    double delta = along(lastPt_) - along(cur);
    scrollSpeed_ = std::clamp(delta / dt, -MAX_SPEED, MAX_SPEED);
    double pos = position();
    setPosition(pos <= minVal_ || pos >= maxVal_ ? pos - 0.5 * delta : pos - delta);
    lastPt_ = cur;
}

void SlideCtrller::stopFollow() {
    if (!dragging_) return;
    dragging_ = false;
    if (auto* v = view_.get()) v->removeEventListener(rt::Event::ENTER_FRAME, this, &SlideCtrller::onFrame);
    if (auto* stage = stage_.get()) {
        MouseTouch::removeEventListener(stage, rt::PointerEvent::MOUSE_MOVE, this, &SlideCtrller::onStageMove);
        MouseTouch::removeEventListener(stage, rt::PointerEvent::MOUSE_UP, this, &SlideCtrller::onStageUp);
    }
    stage_ = nullptr;
}

void SlideCtrller::onStageUp(rt::Event& e) {
    auto* v = view_.get();
    // Comes before the view check, so the drag ends even if the view is gone.
    stopFollow();
    if (!v) return;
    double pos = position();
    if (pos < minVal_)
        rt::Tween::to(v, SPRING_SECONDS, {{direction_, minVal_}});
    else if (pos > maxVal_)
        rt::Tween::to(v, SPRING_SECONDS, {{direction_, maxVal_}});
    else if (!gliding_) {
        gliding_ = true;
        core::Ticker::getInstance().addListener(&SlideCtrller::onGlideTick, this);
    }
    if (pressed_ && client) client->handleSlideTouch(touchedPt_, toParent(MouseTouch::stagePoint(e)));
}

void SlideCtrller::onGlideTick(core::TickInfo& info) {
    // A NaN speed fails every comparison below, so the glide would never stop.
    if (!std::isfinite(scrollSpeed_)) scrollSpeed_ = 0;
    double next = position() - scrollSpeed_ * info.dt;
    if (next <= minVal_) {
        setPosition(minVal_);
        stopGlide();
    } else if (next >= maxVal_) {
        setPosition(maxVal_);
        stopGlide();
    } else {
        setPosition(next);
        // From a speed of 2 it takes 15 ticks to fall below 0.01, unless a bound ends the glide
        // sooner.
        scrollSpeed_ *= GLIDE_DECAY;
        if (std::abs(scrollSpeed_) * 1000 < MIN_SPEED * 1000) stopGlide();
    }
}

void SlideCtrller::stopGlide() {
    if (!gliding_) return;
    gliding_ = false;
    core::Ticker::getInstance().removeListener(&SlideCtrller::onGlideTick, this);
}

// The value is not held to the bounds here; the caller clamps it.
void SlideCtrller::slideTo(double value) {
    stopGlide();
    if (auto* v = view_.get()) rt::Tween::to(v, SPRING_SECONDS, {{direction_, value}});
}

void SlideCtrller::reset() {
    stopGlide();
    setPosition(initVal_);
}

}  // namespace ui::movies
