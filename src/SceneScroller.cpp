/*
 * Turns pointer input into a clamped sideways position for the scene. Finger moves, flings and
 * edge scrolling all go through moveScene, which limits the step and hands the result to
 * setSceneX; the spring back calls setSceneX directly from a tween. A press adds the scroll tick,
 * and isSliding_ picks its half: measuring speed while the finger is down, spending it after
 * release. Return tween and scroll tick would fight over the position, so starting one stops the
 * other. Edge scrolling has its own tick and its own speed.
 */
#include "SceneScroller.h"

#include <algorithm>
#include <cmath>

#include "GameApp.h"
#include "MouseTouch.h"
#include "core/Ticker.h"
#include "rt/anim/Ease.h"
#include "rt/anim/Tween.h"
#include "rt/display/Scrolling.h"
#include "rt/input/PointerEvent.h"
#include "ui/Store.h"
#include "ui/base/DarkLayer.h"
#include "vo/Constant.h"

SceneScroller::SceneScroller(GameApp& game) : game_(game) {}

void SceneScroller::listen() {
    MouseTouch::addEventListener(&game_, rt::PointerEvent::MOUSE_DOWN, this, &SceneScroller::onPress);
}

SceneScroller::Limits SceneScroller::limits() const {
    // The hall's range is the fallback: it also holds when a store is open but its name has no
    // entry in storeInfos.
    Limits lim{game_.minX(), game_.maxX()};
    if (game_.curStore()) {
        auto it = game_.storeInfos.find(game_.storeName());
        if (it != game_.storeInfos.end()) lim = {it->second.minX, it->second.maxX};
    }
    return lim;
}

void SceneScroller::moveScene(double d, bool rubberBand) {
    constexpr double MARGIN = GameApp::MARGIN;
    auto [lo, hi] = limits();
    double x0 = game_.sceneX();
    double nx;
    if (rubberBand) {
        // The test reads the position before the step, so a step that crosses an end counts in
        // full and the following ones are scaled by factor().
        if (x0 > -MARGIN || x0 < lo - MARGIN) d *= game_.factor();
        nx = std::clamp(x0 + d, lo - 2 * MARGIN, hi);
    } else {
        // Without the band the limits are one MARGIN tighter at the left end and at the right: lo
        // - MARGIN to hi - MARGIN, against lo - 2 * MARGIN to hi.
        nx = std::clamp(x0 + d, lo - MARGIN, hi - MARGIN);
    }
    setSceneX(nx);
}

void SceneScroller::setSceneX(double x) {
    // The window slides the pixels of what moves as a whole.
    if (auto& store = game_.curStore()) {
        rt::scrolling::mark(*store);
        store->setX(x);
        store->update();
        if (auto* dark = game_.currentDark()) {
            rt::scrolling::mark(*dark);
            dark->setX(x);
            dark->update();
        }
        // The hall floors keep their place while a store is open.
        return;
    }
    for (auto& fv : game_.floorVos) {
        if (fv->view()) rt::scrolling::mark(*fv->view());
        fv->setX(x);  // moves and updates floor and night layer
    }
    // The night layer is just marked here, since the floors have already moved it.
    if (auto* dark = game_.currentDark()) rt::scrolling::mark(*dark);
}

void SceneScroller::stopForChange() {
    stopReturn();
    // While a finger is down the tick and speed stay, because the slide still needs them; its
    // release ends them.
    if (!isSliding_) {
        speed = 0;
        core::Ticker::getInstance().removeListener(&SceneScroller::onScrollTick, this);
    }
}

// --- the finger's slide ---

void SceneScroller::onPress(rt::Event& e) {
    // A second finger cannot take over a slide under way.
    if (game_.darkLayer->visible() || isSliding_) return;
    curVal = 0;
    isSliding_ = true;
    speed = 0;
    stopReturn();
    touchedId = MouseTouch::getTouchID(e);
    touchedPt = lastPt = game_.globalToLocal(MouseTouch::stagePoint(e));
    slideDir = SLIDE_X;
    core::Ticker::getInstance().addListener(&SceneScroller::onScrollTick, this);  // once
    auto* st = game_.stageTarget();
    // Kept so that the release takes its listeners off the same stage they were put on.
    slideStage_ = st;
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &SceneScroller::onSlideMove);
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_UP, this, &SceneScroller::onSlideRelease);
}

void SceneScroller::onSlideMove(rt::Event& e) {
    if (game_.darkLayer->visible()) return;
    int id = MouseTouch::getTouchID(e);
    // The default id passes for whichever touch began the slide; another id must match it.
    if (id != vo::Constant::DEFAULT_TOUCHED_ID && id != touchedId) return;
    rt::Point p = game_.globalToLocal(MouseTouch::stagePoint(e));
    double step = p.x - lastPt.x;
    lastPt.x = p.x;
    curVal = step;
    moveScene(step, true);
}

void SceneScroller::onSlideRelease(rt::Event& e) {
    constexpr double MARGIN = GameApp::MARGIN;
    int id = MouseTouch::getTouchID(e);
    if (id != vo::Constant::DEFAULT_TOUCHED_ID && id != touchedId) return;
    auto* st = slideStage_.get();
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &SceneScroller::onSlideMove);
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_UP, this, &SceneScroller::onSlideRelease);
    isSliding_ = false;
    double lo = limits().minX;
    double x0 = game_.sceneX();
    std::optional<double> target;
    // With MARGIN 400 and lo -1000, a release at -300 returns to -400, one at -1500 returns to
    // -1400, and one at -900 has no target and flings.
    if (x0 > -MARGIN)
        target = -MARGIN;
    else if (x0 < lo - MARGIN)
        target = lo - MARGIN;
    if (!target) return;  // the inertia runs on the scroll tick
    speed = 0;
    // The return alone moves the scene: a tick at speed 0 would snap it.
    core::Ticker::getInstance().removeListener(&SceneScroller::onScrollTick, this);
    // Filled before the tween is built, which takes the address of value inside this optional.
    moveObj = MoveObj{*target, x0};
    rt::TweenOptions options;
    options.ease = rt::Ease::linear();
    options.onUpdate = [this] {
        if (moveObj) setSceneX(moveObj->value);
    };
    options.onComplete = [this] { moveObj.reset(); };
    rt::Tween::to(rt::TweenTarget::fields(&*moveObj, this).field("value", &moveObj->value), RETURN_SECONDS,
                  {{"value", *target}}, options);
}

void SceneScroller::stopReturn() {
    if (!moveObj) return;
    // The tween writes into moveObj's storage, so it has to die before the reset.
    rt::Tween::killTweensOf(&*moveObj);
    moveObj.reset();
}

void SceneScroller::onScrollTick(core::TickInfo& info) {
    if (isSliding_) {
        if (info.dt > 0 && std::isfinite(curVal)) {
            // The decay makes a finger that rests before lifting release slowly. A step of 20 with
            // dt 16 gives 19 / 16, about 1.19 units per ms; a step of 100 would give 5.9 and is
            // cut to 4.
            curVal *= SLIDE_DECAY;
            speed = std::clamp(curVal / info.dt, -MAX_SPEED, MAX_SPEED);
        }
        return;
    }
    moveScene(speed * info.dt, false);
    // Decay is per tick, whatever dt is: from the top speed of 4 it takes 17 ticks to fall below
    // STOP_SPEED.
    speed *= FLING_DECAY;
    if (std::fabs(speed) < STOP_SPEED) {
        speed = 0;
        core::Ticker::getInstance().removeListener(&SceneScroller::onScrollTick, this);
    }
}

// --- edge scrolling during drags ---

void SceneScroller::startEdgeScroll() {
    dragAutoSpeed_ = 0;
    core::Ticker::getInstance().addListener(&SceneScroller::onEdgeTick, this);
}

void SceneScroller::stopEdgeScroll() {
    core::Ticker::getInstance().removeListener(&SceneScroller::onEdgeTick, this);
    dragAutoSpeed_ = 0;
}

void SceneScroller::edgeScrollTo(double x) {
    const double screenWidth = game_.screenWidth();
    double w = EDGE_ZONE * screenWidth;
    // On a screen 1000 wide the zone is 200: x 50 gives 1.5, x 950 gives -1.5 and x 500 gives 0. A
    // positive speed moves the scene right, showing more of its left side. The test on w keeps a
    // zero width out of the division.
    if (w > 0 && x < w)
        dragAutoSpeed_ = (1 - x / w) * EDGE_SPEED;
    else if (w > 0 && x > screenWidth - w)
        dragAutoSpeed_ = (1 + (x - screenWidth) / w) * -EDGE_SPEED;
    else
        dragAutoSpeed_ = 0;
}

void SceneScroller::onEdgeTick(core::TickInfo& info) {
    // Also at speed 0: a scene left beyond its ends comes back inside at once.
    moveScene(dragAutoSpeed_ * info.dt, false);
}
