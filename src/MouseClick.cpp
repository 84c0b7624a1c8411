/*
 * Recognises a tap in two stages: onPress records pointer, time and place and starts listening for
 * a release on the stage, and onRelease stops that wait, checks the limits and calls back.
 * touchInfo_ carries the press between them, and a set releaseTarget_ means a release is awaited.
 */
#include "MouseClick.h"

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "log.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Clock.h"
#include "vo/GameData.h"

MouseClick::MouseClick(rt::DisplayObject* view, Callback callback, rt::Object* thisObj)
    : view_(view), clickHandler_(std::move(callback)), thisObj_(thisObj), hasThisObj_(thisObj != nullptr) {
    setClassName("MouseClick");
    if (view) {
        pressId_ = MouseTouch::listen(
            view, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); }, this);
    }
}

MouseClick::~MouseClick() {
    destroy();
}

void MouseClick::destroy() {
    stopWaiting();
    if (auto* v = view_.get()) MouseTouch::unlisten(v, pressId_);
    pressId_ = 0;
    view_ = {};
    clickHandler_ = nullptr;
    thisObj_ = {};
    hasThisObj_ = false;
}

void MouseClick::onPress(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p) return;
    // A newer press overwrites the record even during a wait, so from then on only that pointer's
    // release is accepted.
    touchInfo_ = {MouseTouch::getTouchID(e), rt::nowMs(), {p->stageX, p->stageY}};
    if (releaseTarget_.get()) return;  // one wait for a release at a time
    rt::EventDispatcher* stage = vo::GameData::stage.get();
    if (!stage) {
        auto* v = view_.get();
        stage = v ? v->stage() : nullptr;
    }
    if (!stage) return;
    releaseTarget_ = stage;
    releaseId_ = MouseTouch::listen(
        stage, rt::PointerEvent::MOUSE_UP, [this](rt::Event& ev) { onRelease(ev); }, this);
}

void MouseClick::stopWaiting() {
    if (auto* t = releaseTarget_.get()) MouseTouch::unlisten(t, releaseId_);
    releaseTarget_ = {};
    releaseId_ = 0;
}

void MouseClick::onRelease(rt::Event& e) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&e);
    if (!p || MouseTouch::getTouchID(e) != touchInfo_.id) return;
    stopWaiting();
    // Unsigned subtraction survives a wrap of the counter: pressed at 4294967286 and released at
    // 50 gives 60 ms.
    uint32_t elapsed = rt::nowMs() - touchInfo_.stamp;
    rt::Point pt{p->stageX, p->stageY};
    double scale = controller::ScreenSolution::getInstance().scale;
    if (!(scale > 0)) scale = 1;
    // Stage pixels become design units: at scale 0.5 a move of 12 pixels counts as 24 and passes,
    // 15 pixels count as 30 and fail.
    double distance = rt::Point::distance(pt, touchInfo_.pt) / scale;
    log(this, "mouseTouch", elapsed, MAX_MS, distance, MAX_DISTANCE);
    if (elapsed >= MAX_MS || distance >= MAX_DISTANCE) return;
    // The template constructor's callback holds a raw pointer to thisObj, so it must not run once
    // that object is gone; without a thisObj it never runs.
    if (!clickHandler_ || !hasThisObj_ || !thisObj_.get()) return;
    Callback handler = clickHandler_;  // the callback may destroy this recogniser
    handler(pt);
}
