/*
 * Remembers a control's design position and scale, then recomputes both from the screen's current
 * factors on every resize. Work starts when the target is on stage, at once or through a listener,
 * and ends for good when it leaves. The target is held weakly, so each use checks that it still
 * exists.
 */
#include "controller/AutoResize.h"

#include "controller/ScreenSolution.h"
#include "rt/display/Container.h"

namespace controller {

AutoResize::AutoResize(rt::DisplayObjectPtr t) : target(t.get()) {
    setClassName("controller.AutoResize");
    if (!t) return;
    sX = t->x();
    sY = t->y();
    baseScaleX = t->scaleX();
    baseScaleY = t->scaleY();
    if (t->isOnStage()) {
        start();
    } else {
        addedId_ = t->listen(
            rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { start(); }, this);
    }
    // Leaving the stage ends it for good: putting the target back does not revive it.
    removedId_ = t->listen(
        rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { destroy(); }, this);
}

AutoResize::~AutoResize() {
    destroy();
}

void AutoResize::start() {
    if (started_ || destroyed_) return;
    started_ = true;
    // The stage listener has done its job; clearing its id keeps destroy from removing it twice.
    if (auto* t = target.get()) t->unlisten(addedId_);
    addedId_ = 0;
    ScreenSolution::getInstance().addListener(&AutoResize::onResize, this);
    update();
}

void AutoResize::setXPolicy(int policy, double anchor) {
    xType = policy;
    rX = anchor;
}

void AutoResize::setYPolicy(int policy, double anchor) {
    yType = policy;
    rY = anchor;
}

void AutoResize::setSPoint(double x, double y) {
    sX = x;
    sY = y;
    update();
}

void AutoResize::changeBaseScale(double s) {
    baseScaleX = baseScaleY = s;
    if (auto* t = target.get()) t->setScale(s * ScreenSolution::getInstance().scale);
}

void AutoResize::update() {
    rt::DisplayObject* t = target.get();
    if (destroyed_ || !t || !t->parent()) return;
    const ScreenSolution& ss = ScreenSolution::getInstance();
    if (autoScale) {
        t->setScaleX(baseScaleX * ss.scale);
        t->setScaleY(baseScaleY * ss.scale);
    }
    rt::Point p = t->parent()->localToGlobal({sX, sY});
    // A relative axis keeps its scaled distance to the anchor. With rX 1920, scaleX 1.2, scale 1
    // and p.x 1820, x is 2304 - 100 = 2204, still 100 from the edge; the automatic policy would
    // give 2184.
    double x = xType == TYPE_RELATIVE ? rX * ss.scaleX - (rX - p.x) * ss.scale : p.x * ss.scaleX;
    double y = yType == TYPE_RELATIVE ? rY * ss.scaleY - (rY - p.y) * ss.scale : p.y * ss.scaleY;
    rt::Point local = t->parent()->globalToLocal({x, y});
    double ly = local.y;
    // Only a relative axis anchored at 1080 goes without the vertical offset.
    if (yType == TYPE_AUTO || rY != 1080) ly += ss.yPlaceHolder;
    t->setPosition(local.x, ly);
}

void AutoResize::destroy() {
    if (destroyed_) return;
    // Set first, so the destructor's later call does nothing.
    destroyed_ = true;
    if (started_) ScreenSolution::getInstance().removeListener(&AutoResize::onResize, this);
    if (auto* t = target.get()) {
        if (addedId_) t->unlisten(addedId_);
        if (removedId_) t->unlisten(removedId_);
    }
    target = rt::Weak<rt::DisplayObject>();
}

}  // namespace controller
