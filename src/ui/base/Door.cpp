/*
 * Runs a sliding door as a small state machine kept in isAnimating, isOpen and openTimeLeft. A tap
 * on the closed door starts the leaf tweens; their end marks it open and subscribes doorTick,
 * which counts down and calls closeDoor. While it is open, a tap or a dropped person is reported
 * upward with the store key. The art is looked up by child name once, in onConstructed, and a
 * missing part only disables what depends on it.
 */
#include "ui/base/Door.h"

#include "MouseClick.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/EnterStoreData.h"
#include "vo/PersonInDoorData.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

Door::Door() {
    setClassName("ui.base.Door");
    init();
}

Door::Door(const std::string& symbolName) : DropContainer(symbolName) {
    setClassName(symbolName);
    init();
}

Door::~Door() {
    if (doorMouse) doorMouse->destroy();
}

void Door::init() {
    gotoAndStop(1);
}

void Door::onConstructed() {
    DropContainer::onConstructed();
    if (constructed_) return;
    constructed_ = true;
    // Must run before the leaves are placed, since closeInfo is read below.
    initData();
    doorView = getChildByName("door");
    aniView = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("ani"));
    if (aniView) aniView->stop();
    if (auto leaves = std::dynamic_pointer_cast<rt::Container>(doorView)) {
        leftDoor = leaves->getChildByName("left");
        rightDoor = leaves->getChildByName("right");
    }
    if (!doorView) log(this, "no door art; the door cannot be tapped");
    if (!leftDoor || !rightDoor) log(this, "a door leaf is missing");
    if (leftDoor) leftDoor->setX(closeInfo.left);
    if (rightDoor) rightDoor->setX(closeInfo.right);
    isAnimating = false;
    isOpen = false;
    acceptableList.push_back(vo::Constant::TYPE_PERSON);
    if (doorView) doorMouse = std::make_shared<MouseClick>(doorView.get(), &Door::onDoorClick, this);
    // Set after initData, so values given to these three fields there are overwritten.
    minX = -175;
    maxX = 175;
    positionY = 450;
}

void Door::moveLeaves(const vo::DoorLeafInfo& to, bool completes) {
    if (leftDoor) {
        // A tap during closing reverses the leaf from where it stands, without two tweens pulling
        // at its x.
        rt::Tween::killTweensOf(leftDoor.get());
        rt::Tween::to(leftDoor, MOVE_SECONDS, {{"x", to.left}});
    }
    if (!rightDoor) {
        // The right leaf's tween carries the completion, so without that leaf the door counts as
        // open at once.
        if (completes) onMoveComplete();
        return;
    }
    rt::Tween::killTweensOf(rightDoor.get());
    rt::TweenOptions options;
    if (completes) {
        rt::Weak<Door> self(this);
        options.onComplete = [self] {
            if (auto* door = self.get()) door->onMoveComplete();
        };
    }
    rt::Tween::to(rightDoor, MOVE_SECONDS, {{"x", to.right}}, options);
}

void Door::onDoorClick(const rt::Point&) {
    // Only the opening sets this flag, so taps are dropped while the leaves part but not while
    // they close.
    if (isAnimating) return;
    if (!isOpen) {
        isAnimating = true;
        controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_DOOR2);
        moveLeaves(openInfo, true);
        return;
    }
    // A listener may let go of the door during the dispatch.
    auto keep = keepAlive();
    dispatchEvent(events::ExEvent(ENTER_STORE, vo::EnterStoreData{store}, true));
}

void Door::onMoveComplete() {
    isAnimating = false;
    isOpen = true;
    openTimeLeft = OPEN_MS;
    if (aniView) aniView->play();
    core::Ticker::getInstance().addListener(&Door::doorTick, this);
}

void Door::doorTick(core::TickInfo& info) {
    // With a dt of 40, for example, 250 ticks bring 10000 down to 0 and the door closes.
    openTimeLeft -= info.dt;
    if (openTimeLeft > 0) return;
    core::Ticker::getInstance().removeListener(&Door::doorTick, this);
    controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_DOOR2);
    closeDoor();
}

void Door::closeDoor() {
    // A close that does not come from doorTick must end the countdown too, or it would run out
    // later and close the door again.
    core::Ticker::getInstance().removeListener(&Door::doorTick, this);
    // Closed from the start of the movement: a tap now opens it again.
    isOpen = false;
    if (aniView) aniView->stop();
    moveLeaves(closeInfo, false);
}

bool Door::canAcceptItem(const vo::TouchedPointItem& item) {
    if (!isOpen) return false;
    auto* person = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!person) return false;
    const rt::Point p = getLocalPt(person);
    // The side limits are exclusive: x = 175 is refused, 174 passes. There is no upper limit, so a
    // person held far above the doorway still counts.
    return p.x > minX && p.x < maxX && p.y < positionY;
}

void Door::handleDrop(const vo::TouchedPointItem& item) {
    auto view = item.view.lock();
    if (!view) return;
    auto keep = keepAlive();
    // Measured before addChild, because the new parent changes what the view's x and y mean.
    const rt::Point p = dropsearch::toLocal(view.get(), this);
    addChild(view);
    view->setPosition(p.x, p.y);
    // Falls onto the doorway's floor.
    if (auto* person = dynamic_cast<InteractiveObj*>(view.get())) person->moveTo(p.x, positionY);
    vo::PersonInDoorData data;
    data.store = store;
    data.person = view;
    dispatchEvent(events::ExEvent(PERSON_IN_DOOR, data, true));
}

}  // namespace ui::base
