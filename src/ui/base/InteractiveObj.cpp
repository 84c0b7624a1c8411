/*
 * Turns presses into clicks or drags, moves the item and brings it back to its birth place. A
 * press records that place, reports SELECTED and waits: a release makes it a click, while a long
 * hold or a far move dispatches DRAG_START and leaves the dragging to listeners. Moves are entries
 * in propsVo that the enter-frame step works off, running the stored completion once the list is
 * empty. A rebirth ends press and motion, hides the item at its birth place, waits on the ticker
 * and lets it drop in.
 */
#include "ui/base/InteractiveObj.h"

#include <algorithm>
#include <cmath>

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "events/DragEvent.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Clock.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/IDropHandler.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/GameData.h"

namespace ui::base {

namespace {

using vo::Constant;

// A handler held weakly: drop targets are display objects.
rt::Weak<rt::Object> weakHandler(IDropHandler* handler) {
    // A cross-cast, as IDropHandler is no rt::Object itself; a null handler gives an empty
    // reference.
    return rt::Weak<rt::Object>(dynamic_cast<rt::Object*>(handler));
}

IDropHandler* resolveHandler(const rt::Weak<rt::Object>& handler) {
    return dynamic_cast<IDropHandler*>(handler.get());
}

rt::Point stagePoint(const rt::Event& e) {
    auto* p = dynamic_cast<const rt::PointerEvent*>(&e);
    return p ? rt::Point{p->stageX, p->stageY} : rt::Point{};
}

}  // namespace

InteractiveObj::InteractiveObj() : rt::MovieClip() {
    init();
}

InteractiveObj::InteractiveObj(const std::string& symbolName) : rt::MovieClip(symbolName) {
    init();
}

InteractiveObj::~InteractiveObj() = default;

void InteractiveObj::init() {
    setClassName("ui.base.InteractiveObj");
    lastStamp = rt::nowMs();
    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &InteractiveObj::onDown);
    addEventListener(rt::Event::ENTER_FRAME, this, &InteractiveObj::handleEnterFrame);
    // Drawing waits for the stage, so a subclass can still set areaRect after this constructor has
    // run.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &InteractiveObj::onAddedToStage);
}

void InteractiveObj::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &InteractiveObj::onAddedToStage);
    if (shapeDrawn_) return;
    shapeDrawn_ = true;
    drawShape();
}

void InteractiveObj::drawShape() {
    // A transparent box, so the whole area answers presses.
    rt::Rect r = areaRect ? *areaRect : localBounds();
    if (r.isEmpty()) return;
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0, 0);
    shape->graphics().drawRect(r.x, r.y, r.width, r.height);
    shape->graphics().endFill();
    // At the bottom of the stack, so the item's own children stay in front of it.
    addChildAt(shape, 0);
}

rt::Rect InteractiveObj::getPlaceArea() {
    return localBounds();
}

void InteractiveObj::prepare4Drag(rt::Event& press, IDropHandler* lastHandler) {
    press.stopPropagation();
    // Skips the tap-or-drag wait: this path itself reports no SELECTED and records no birth place.
    startDragFrom(press, lastHandler);
    controller::sound::SoundCtrller::getInstance().showFx(_clickSoundId);
}

void InteractiveObj::startDragFrom(const rt::Event& press, IDropHandler* lastHandler) {
    auto record = std::make_shared<vo::TouchedPointItem>(this);
    record->touchedId = MouseTouch::getTouchID(press);
    record->curPoint = stagePoint(press);
    auto keep = keepAlive();
    dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, lastHandler, record));
}

void InteractiveObj::handleEnterFrame(rt::Event&) {
    uint32_t now = rt::nowMs();
    // Unsigned subtraction stays right when the millisecond clock wraps around.
    uint32_t dt = now - lastStamp;
    lastStamp = now;
    if (dt == 0) return;
    auto keep = keepAlive();  // breakup or a completion may take the item away

    size_t i = 0;
    while (i < propsVo.size()) {
        // A copy, since breakup() may change the list while the entry is still in use.
        const vo::PropVo entry = propsVo[i];
        bool done = false;
        if (entry.name == "y") {
            // Speed is updated before position, so the new speed counts for this whole step. The
            // sign of gravity turns the pull round, and the clamps below limit only the speed in
            // its direction.
            yspeed += Constant::GSPEED * gravity * dt;
            if (gravity > 0 && yspeed > Constant::MAX_YSPEED) yspeed = Constant::MAX_YSPEED;
            if (gravity < 0 && yspeed < -Constant::MAX_YSPEED) yspeed = -Constant::MAX_YSPEED;
            double ny = y() + yspeed * dt;
            setY(ny);
            // Tested before the bounce: a breakable item breaks only when it passes its target
            // after a drop of more than 200. Its entry then ends without being set onto the
            // target.
            if (gravity > 0 && ny > entry.value && canBreakup() && entry.distance > BREAK_DISTANCE) {
                breakup();
                done = true;
            } else if ((gravity > 0 && ny >= entry.value) || (gravity < 0 && ny <= entry.value)) {
                setY(entry.value);
                // Each contact reverses and halves the speed. Hitting at 2 rebounds at 1 and goes
                // on; hitting at 0.8 rebounds at 0.4, below 0.5, and ends the entry.
                yspeed = -0.5 * yspeed;
                done = std::abs(yspeed) < 0.5;
            }
        } else if (entry.name == "x") {
            double step = Constant::XSPEED * dt;
            double diff = entry.value - x();
            // A step that would reach or pass the target lands exactly on it: with 3 left and a
            // step of 5, the item moves 3.
            if (step >= std::abs(diff)) {
                setX(entry.value);
                done = true;
            } else {
                setX(x() + (diff < 0 ? -step : step));
            }
        } else {
            // Only x and y move; anything else would hold the completion for ever.
            log(this, "unknown motion entry", entry.name);
            done = true;
        }
        if (i >= propsVo.size()) break;  // a callback emptied the list
        if (done) {
            propsVo.erase(propsVo.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    if (propsVo.empty() && moveCompleteCallback) {
        // Moved out and cleared before the call, so a completion that starts another move does not
        // wipe out the new move's callback.
        MoveCompleteCallback done = std::move(*moveCompleteCallback);
        moveCompleteCallback.reset();
        if (done.callback && (!done.hasThisObj || done.thisObj.get())) done.callback(done.params);
    }
}

void InteractiveObj::onDown(rt::Event& e) {
    // A press on an item never reaches the scene behind it.
    e.stopPropagation();
    auto keep = keepAlive();
    controller::sound::SoundCtrller::getInstance().showFx(_clickSoundId);
    // Comes before SELECTED, whose tween turns the rotation to zero: the birth record needs the
    // angle as it was.
    createBornInfo();
    propsVo.clear();
    yspeed = 0;

    rt::Point pt = stagePoint(e);
    auto record = std::make_shared<vo::TouchedPointItem>(this);
    record->touchedId = MouseTouch::getTouchID(e);
    record->touchedPoint = parent() ? parent()->globalToLocal(pt) : pt;
    record->curPoint = pt;
    doAction(vo::ItemAction(vo::ItemAction::SELECTED));

    // A new press replaces one still pending.
    removePressListeners();
    unhandledTouchInfo = UnhandledTouchInfo{record, 0, pt};
    rt::EventDispatcher* stage = vo::GameData::stage.get();
    if (!stage) stage = this->stage();
    if (stage) {
        // Remembered so that the listeners come off the same stage even if the item has left it by
        // then.
        pressStage_ = stage;
        MouseTouch::addEventListener(stage, rt::PointerEvent::MOUSE_MOVE, this, &InteractiveObj::onUnHandledMove);
        MouseTouch::addEventListener(stage, rt::PointerEvent::MOUSE_UP, this, &InteractiveObj::onUnHandledStop);
    }
    core::Ticker::getInstance().addListener(&InteractiveObj::onPressTick, this);
    listeningPress_ = true;
}

void InteractiveObj::onPressTick(core::TickInfo& info) {
    if (!unhandledTouchInfo) return;
    unhandledTouchInfo->times += info.dt;
    // Strictly more: with ticks of 16 ms the fifth gives 80 and waits, the sixth gives 96 and
    // starts the drag.
    if (unhandledTouchInfo->times > DRAG_DELAY_MS) handleAsDrag();
}

void InteractiveObj::onUnHandledMove(rt::Event& e) {
    if (!unhandledTouchInfo || MouseTouch::getTouchID(e) != unhandledTouchInfo->item->touchedId) return;
    double scale = controller::ScreenSolution::getInstance().scale;
    if (!(scale > 0)) scale = 1;
    // Measured in design units: at scale 2, 30 stage pixels are 15 and still a tap, while 50 are
    // 25 and a drag.
    double distance = rt::Point::distance(stagePoint(e), unhandledTouchInfo->pt) / scale;
    if (distance > DRAG_DISTANCE) handleAsDrag();
}

void InteractiveObj::onUnHandledStop(rt::Event& e) {
    if (!unhandledTouchInfo || MouseTouch::getTouchID(e) != unhandledTouchInfo->item->touchedId) return;
    handleAsClick();
}

void InteractiveObj::removePressListeners() {
    // Callers need not know whether a press is pending; without one there is nothing to remove.
    if (!listeningPress_) return;
    listeningPress_ = false;
    if (auto* stage = pressStage_.get()) {
        MouseTouch::removeEventListener(stage, rt::PointerEvent::MOUSE_MOVE, this, &InteractiveObj::onUnHandledMove);
        MouseTouch::removeEventListener(stage, rt::PointerEvent::MOUSE_UP, this, &InteractiveObj::onUnHandledStop);
    }
    pressStage_ = {};
    core::Ticker::getInstance().removeListener(&InteractiveObj::onPressTick, this);
}

void InteractiveObj::cancelPendingPress() {
    removePressListeners();
    unhandledTouchInfo.reset();
}

void InteractiveObj::stopActivity() {
    cancelPendingPress();
    propsVo.clear();
    // Must go together with the list: an empty list alone would make the next motion step run the
    // completion.
    moveCompleteCallback.reset();
}

void InteractiveObj::removeForGood() {
    auto keep = keepAlive();
    stopActivity();
    // Runs before the removal, so an override of destroy still finds the parent.
    destroy();
    if (auto* p = parent()) p->removeChild(this);
}

void InteractiveObj::handleAsClick() {
    cancelPendingPress();
    doAction(vo::ItemAction(vo::ItemAction::RELEASED));
}

void InteractiveObj::handleAsDrag() {
    // Taken before cancelPendingPress clears it. Without a pending press a new record stands in
    // for it.
    std::shared_ptr<vo::TouchedPointItem> record =
        unhandledTouchInfo ? unhandledTouchInfo->item : std::make_shared<vo::TouchedPointItem>(this);
    cancelPendingPress();
    auto keep = keepAlive();
    dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, nullptr, record));
}

void InteractiveObj::createBornInfo() {
    // Recorded once, at the first press; never moved afterwards.
    if (!canReborn || bornInfo) return;
    BornInfo info;
    info.props = {x(), y(), 1, 1, rotation()};
    info.parent = parent();
    if (rt::Container* holder = parent()) {
        auto* clip = dynamic_cast<rt::MovieClip*>(holder->parent());
        info.parentFromTimeline = clip && clip->isTimelineChild(holder);
        // Climbs to the nearest floor that has an item layer and stores the same spot in that
        // layer's coordinates, while the containers are still linked.
        for (rt::Container* up = holder; up; up = up->parent()) {
            auto* floor = dynamic_cast<BaseFloor*>(up);
            if (!floor || !floor->itemsLayer) continue;
            info.floorLayer = floor->itemsLayer.get();
            info.floorPt = floor->itemsLayer->globalToLocal(holder->localToGlobal({x(), y()}));
            break;
        }
    }
    bornInfo = info;
}

void InteractiveObj::breakup() {
    controller::sound::SoundCtrller::getInstance().showFx("FX_ITEM_BROKEN");
}

void InteractiveObj::reborn() {
    auto keep = keepAlive();
    // Whatever the item was doing ends here: a press under way, a move and its
    // completion would otherwise carry it off again from its birth place.
    stopActivity();
    yspeed = 0;

    if (!canReborn) {
        bornInfo.reset();
        removeForGood();
        return;
    }
    std::shared_ptr<rt::Container> home = bornInfo ? bornInfo->parent.lock() : nullptr;
    // Also covers a container that still exists but has no parent. If the floor layer is gone as
    // well, home stays as it was.
    if (bornInfo && bornInfo->parentFromTimeline && (!home || !home->parent())) {
        // Its timeline dropped the birth container: a detached holder would
        // hide the item for good; it comes back onto the floor instead.
        if (auto layer = bornInfo->floorLayer.lock()) {
            home = layer;
            // Rewrites the record for good: later rebirths go straight to the floor layer, with no
            // rotation.
            bornInfo->props = {bornInfo->floorPt.x, bornInfo->floorPt.y, 1, 1, 0};
            bornInfo->parent = layer.get();
            bornInfo->parentFromTimeline = false;
        }
    }
    if (!home) {
        removeForGood();
        log(this, bornInfo ? "Error birth container gone" : "Error 没有初始信息");
        bornInfo.reset();
        return;
    }
    // A hook for subclass state, called before position, scale and rotation are restored, so the
    // values set below win.
    reset();
    setVisible(false);
    // A pick-up or drop tween still running would undo the reset below.
    rt::Tween::killProperties(this, {"scaleX", "scaleY", "rotation"});
    setX(bornInfo->props.x);
    setY(bornInfo->props.y);
    setScaleX(1);
    setScaleY(1);
    setRotation(bornInfo->props.rotation);
    if (auto self = std::dynamic_pointer_cast<rt::DisplayObject>(keep)) home->addChild(self);
    bornInfo->times = 0;
    core::Ticker::getInstance().addListener(&InteractiveObj::onRebornTick, this);
}

void InteractiveObj::onRebornTick(core::TickInfo& info) {
    if (!bornInfo) {
        core::Ticker::getInstance().removeListener(&InteractiveObj::onRebornTick, this);
        return;
    }
    bornInfo->times += info.dt;
    if (bornInfo->times < REBORN_WAIT_MS) return;
    core::Ticker::getInstance().removeListener(&InteractiveObj::onRebornTick, this);
    doReborn();
}

void InteractiveObj::doReborn() {
    // Read before the lift, since the floor is to be given the place where the item will rest.
    const rt::Point birthPoint{x(), y()};
    // Born at y 300, the item appears at 200 and moveBy targets 300, so the lift must come first.
    // The drop of 100 is under BREAK_DISTANCE, so a breakable item survives it.
    setY(y() - REBORN_DROP);
    setVisible(true);
    moveBy(0, REBORN_DROP);
    auto* home = parent();
    if (!home) return;
    // Back on a floor's item layer it needs a floor record again; elsewhere its
    // foot line decides the depth among what stands there now.
    if (auto* floor = dynamic_cast<BaseFloor*>(home->parent())) {
        floor->putItem(this, birthPoint);
    } else {
        // Passes on the drop still to come, as the item now hangs 100 above its resting place.
        SortChildren::sort(home, this, rt::Point{0, REBORN_DROP});
    }
}

void InteractiveObj::destroy() {
    // Only new presses end here; motion and a pending press go on unless stopActivity is called
    // too, as removeForGood does.
    MouseTouch::removeEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &InteractiveObj::onDown);
}

void InteractiveObj::tweenScale(double scale, bool rotationToZero) {
    // Otherwise a press soon followed by a release would leave two tweens pulling at the scale. A
    // running rotation tween is left alone.
    rt::Tween::killProperties(this, {"scaleX", "scaleY"});
    std::vector<rt::TweenProp> props{{"scaleX", scale}, {"scaleY", scale}};
    if (rotationToZero) props.push_back({"rotation", 0});
    rt::Tween::to(this, SCALE_SECONDS, props);
}

void InteractiveObj::doAction(const vo::ItemAction& action) {
    const std::string& t = action.type;
    if (t == vo::ItemAction::SELECTED) {
        stopMove();
        tweenScale(selectedScale, true);
    } else if (t == vo::ItemAction::RELEASED || t == vo::ItemAction::DRAG_STOP) {
        propsVo.clear();
        yspeed = 0;
        tweenScale(1, false);
    } else if (t == vo::ItemAction::IN_HAND) {
        rt::Tween::killProperties(this, {"scaleX", "scaleY"});
        double width = std::abs(getValidRect(this).width);
        // Shrinks only: at scale 1 an item 100 wide with a limit of 50 gets 0.5, while one within
        // the limit keeps its current scale.
        if (width > inHandLimit) {
            setScaleX(inHandLimit / width);
            setScaleY(inHandLimit / width);
        }
    }
}

rt::Rect InteractiveObj::getValidRect(const rt::DisplayObject* container) {
    rt::Rect r = areaRect ? *areaRect : localBounds();
    // The unscaled area placed at the item's position in its parent.
    rt::Point tl{r.left() + x(), r.top() + y()};
    rt::Point br{r.right() + x(), r.bottom() + y()};
    auto* from = parent();
    auto toGlobal = [from](const rt::Point& p) { return from ? from->localToGlobal(p) : p; };
    // Without a container the rectangle stays in the parent's coordinates.
    if (container) {
        const rt::DisplayObject* space = container;
        rt::Point shift;
        if (!container->isOnStage()) {
            // A culled target: measure in its floor's item layer, relative to the target.
            auto* item = dynamic_cast<const ui::ISceneItem*>(container);
            vo::SceneItemInfo::Ptr info = item ? item->getSceneInfo() : nullptr;
            if (rt::Container* layer = info ? info->container.get() : nullptr) {
                space = layer;
                // Subtracted below to make the result relative to the target: a corner at (520,
                // 230) in the layer becomes (20, 30) for a target at (500, 200).
                shift = {container->x(), container->y()};
            }
        }
        tl = space->globalToLocal(toGlobal(tl));
        br = space->globalToLocal(toGlobal(br));
        tl = {tl.x - shift.x, tl.y - shift.y};
        br = {br.x - shift.x, br.y - shift.y};
    }
    // The corners may swap under a flipped container, so the smaller values become the origin and
    // the size stays positive.
    return {std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x), std::abs(br.y - tl.y)};
}

void InteractiveObj::moveTo(double tx, double ty, MoveCallback callback, rt::Object* thisObj,
                            std::vector<std::any> params) {
    // Replaces a completion still waiting, without calling it.
    moveCompleteCallback =
        MoveCompleteCallback{std::move(callback), rt::Weak<rt::Object>(thisObj), thisObj != nullptr, std::move(params)};
    propsVo.emplace_back("x", tx, 0);
    // Entries are appended, which is why moveToAndRelease drops the old ones first. The last value
    // is the height to fall, compared with BREAK_DISTANCE during the motion.
    propsVo.emplace_back("y", ty, ty - y());
    // A target above starts from rest. With gravity 1 the item already counts as past it, so the
    // first step sets it there: from y 300 to 200 at once.
    if (ty < y()) yspeed = 0;
}

void InteractiveObj::moveBy(double dx, double dy, MoveCallback callback, rt::Object* thisObj,
                            std::vector<std::any> params) {
    moveTo(x() + dx, y() + dy, std::move(callback), thisObj, std::move(params));
}

void InteractiveObj::releaseSelf(IDropHandler* lastHandler) {
    auto keep = keepAlive();
    dispatchEvent(
        events::DragEvent(events::DragEvent::DRAG_DROP, lastHandler, std::make_shared<vo::TouchedPointItem>(this)));
}

void InteractiveObj::moveToAndRelease(const rt::Point& point, IDropHandler* lastHandler) {
    stopMove();
    // The target may go while the item is still moving; held weakly, it then reaches releaseSelf
    // as null.
    rt::Weak<rt::Object> handler = weakHandler(lastHandler);
    moveTo(
        point.x, point.y, [this, handler](const std::vector<std::any>&) { releaseSelf(resolveHandler(handler)); },
        this);
}

void InteractiveObj::stopMove() {
    propsVo.erase(std::remove_if(propsVo.begin(), propsVo.end(),
                                 [](const vo::PropVo& p) { return p.name == "x" || p.name == "y"; }),
                  propsVo.end());
}

void InteractiveObj::moveByAndRelease(const rt::Point& offset, IDropHandler* lastHandler) {
    moveToAndRelease({x() + offset.x, y() + offset.y}, lastHandler);
}

void InteractiveObj::doPack(int frame) {
    // Wrapping into a gift box belongs to the gift box; nothing in this
    // configuration packs items.
    log(this, "doPack", frame, canPack);
}

void InteractiveObj::giftIn() {
    playPackAni();
}

std::shared_ptr<rt::MovieClip> InteractiveObj::playPackAni() {
    auto ani = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("PACK_ANI"));
    if (!ani) return nullptr;
    addChild(ani);
    // The clip keeps its frame script, so a strong reference inside it would keep the clip alive
    // for ever.
    rt::Weak<rt::MovieClip> weak(ani);
    auto remove = [weak] {
        if (auto* clip = weak.get()) {
            clip->stop();
            if (auto* p = clip->parent()) p->removeChild(clip);
        }
    };
    // Frames count from 1, so the script sits on the last one. A one-frame clip has no run to
    // finish and is taken off by a delayed call.
    if (ani->totalFrames() > 1) {
        ani->addFrameScript(ani->totalFrames(), remove);
        ani->gotoAndPlay(1);
    } else {
        rt::DelayedCall::call(0, remove, this);
    }
    return ani;
}

}  // namespace ui::base
