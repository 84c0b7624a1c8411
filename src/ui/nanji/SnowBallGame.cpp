/*
 * Dresses a snowman with hands, a scarf and a hat. Hands stay visible as children, whereas a
 * dropped scarf or hat is hidden and a clip in the art shows the look instead. The hidden item is
 * kept in wornScarf or wornHat until it is replaced, or until a press on the clip hands it back
 * for dragging. Each accepted part sets off a wiggle, whose frame script plays the sounds.
 */
#include "ui/nanji/SnowBallGame.h"

#include <cmath>

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/Hat.h"
#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;
using vo::Constant;

SnowBallGame::SnowBallGame() : DropContainer("ui.nanji.SnowBallGame") {
    setClassName("ui.nanji.SnowBallGame");
    acceptableList = {Constant::TYPE_SNOW_MAN_LEFT_HAND, Constant::TYPE_SNOW_MAN_RIGHT_HAND,
                      Constant::TYPE_SNOW_MAN_WEI_JIN, Constant::TYPE_HAT};
    gotoAndStop(1);
    ani = getChild<rt::MovieClip>("ani");
    hat = getChild<rt::MovieClip>("hat");
    weijin = getChild<rt::MovieClip>("weijin");
    if (!ani || !hat || !weijin) log(this, "art missing: ani, hat or weijin");
    if (ani) {
        // The script captures a raw pointer, since a shared one stored in the clip's own script
        // would keep the clip alive in a cycle.
        rt::MovieClip* a = ani.get();
        ani->addFrameScript(1, [a] { a->stop(); });
        ani->addFrameScript(SOUND_FRAME, [] {
            auto& sound = controller::sound::SoundCtrller::getInstance();
            sound.showFx("FX_SNOW_MAN_HAPPY");
            sound.showFx("FX_DRESS");
        });
        ani->gotoAndStop(1);
    }
    if (hat) {
        // The last frame is the bare-headed look, so the snowman starts without a hat.
        hat->gotoAndStop(hat->totalFrames());
        // A press lands on the look itself, never on the hat drawn in it.
        hat->setMouseChildren(false);
        MouseTouch::listen(
            hat.get(), rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onHatDown(e); }, this);
    }
    if (weijin) {
        weijin->setVisible(false);
        weijin->setMouseChildren(false);
        MouseTouch::listen(
            weijin.get(), rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onScarfDown(e); }, this);
    }
}

// Yields 0 when the hat art is missing; the places that use it as a frame check hat first.
int SnowBallGame::noHatFrame() const {
    return hat ? hat->totalFrames() : 0;
}

bool SnowBallGame::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    // Hands and scarf are judged by this point, a hat by its rectangle.
    rt::Point p = getLocalPt(obj);
    switch (obj->type) {
        case Constant::TYPE_SNOW_MAN_RIGHT_HAND:
            return std::abs(p.x - RIGHT_HAND.x) < HAND_REACH && p.y > -34 && p.y < 120;
        case Constant::TYPE_SNOW_MAN_LEFT_HAND:
            return std::abs(p.x - LEFT_HAND.x) < HAND_REACH && p.y > -34 && p.y < 120;
        case Constant::TYPE_SNOW_MAN_WEI_JIN:
            return rt::Point::distance(p, SCARF_CENTRE) < SCARF_REACH;
        case Constant::TYPE_HAT: {
            rt::Rect r = obj->getValidRect(this);
            // The added 109 puts the middle of the range at x -109, so the hat's centre may lie
            // between -309 and 91.
            return r.bottom() > -150 && r.bottom() < -22 && std::abs(r.x + r.width / 2 + 109) < 200;
        }
        default:
            return false;
    }
}

void SnowBallGame::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    auto keep = keepAlive();
    // Reparenting comes before the switch because the hand targets are in the snowman's
    // coordinates, and giveBack later relies on a worn part having a parent.
    ui::shiwai::moveKeepingPlace(obj, this);
    switch (obj->type) {
        case Constant::TYPE_SNOW_MAN_RIGHT_HAND:
        case Constant::TYPE_SNOW_MAN_LEFT_HAND: {
            const bool right = obj->type == Constant::TYPE_SNOW_MAN_RIGHT_HAND;
            // Index 0 puts the hand behind the snowman's other children.
            addChildAt(obj, 0);
            const rt::Point to = right ? RIGHT_HAND : LEFT_HAND;
            obj->moveTo(to.x, to.y);
            (right ? rightHand : leftHand) = rt::Weak<InteractiveObj>(obj);
            break;
        }
        case Constant::TYPE_SNOW_MAN_WEI_JIN:
            // Dropping the scarf already worn must not release it, hence the identity test; an
            // earlier one is let go only while the drawn scarf is showing.
            if (wornScarf && wornScarf != obj && weijin && weijin->visible()) dropWorn(wornScarf);
            wornScarf = obj;
            obj->setVisible(false);
            if (weijin) weijin->setVisible(true);
            break;
        case Constant::TYPE_HAT: {
            if (wornHat && wornHat != obj) dropWorn(wornHat);
            wornHat = obj;
            obj->setVisible(false);
            auto* worn = dynamic_cast<ui::base::Hat*>(obj.get());
            const int id = worn ? worn->hatId() : 0;
            // A hat's id doubles as its frame number. With 25 frames, ids 1 to 24 would show their
            // own frame, and 0 or 25 and above would show the bare head on frame 25.
            if (hat) hat->gotoAndStop(id >= 1 && id < noHatFrame() ? id : noHatFrame());
            break;
        }
        default:
            return;
    }
    wiggle();
}

void SnowBallGame::wiggle() {
    if (ani) ani->gotoAndPlay(WIGGLE_FRAME);
}

// The part was hidden while worn, so it has to be shown again before it is let fall.
void SnowBallGame::dropWorn(const std::shared_ptr<InteractiveObj>& part) {
    part->setVisible(true);
    part->releaseSelf(this);
}

// Puts the hidden part under the pointer before the drag begins, converting stage coordinates into
// those of its parent. If the press is not a pointer event or the part has no parent, it keeps its
// old position.
void SnowBallGame::giveBack(const std::shared_ptr<InteractiveObj>& part, rt::Event& press) {
    auto* p = dynamic_cast<rt::PointerEvent*>(&press);
    if (p && part->parent()) {
        rt::Point at = part->parent()->globalToLocal({p->stageX, p->stageY});
        part->setPosition(at.x, at.y);
    }
    part->setVisible(true);
    part->prepare4Drag(press);
}

void SnowBallGame::onHatDown(rt::Event& e) {
    if (!wornHat) return;
    // Stopped only once a hat is known to be worn; a press on a bare head travels on as usual.
    e.stopPropagation();
    auto keep = keepAlive();
    // The member is emptied before giveBack, so whatever the start of the drag sets off already
    // finds the snowman without a hat.
    auto part = std::move(wornHat);
    wornHat.reset();
    if (hat) hat->gotoAndStop(noHatFrame());
    giveBack(part, e);
}

void SnowBallGame::onScarfDown(rt::Event& e) {
    // The drawn scarf must be showing as well, as it stands in for the hidden item.
    if (!wornScarf || !weijin || !weijin->visible()) return;
    e.stopPropagation();
    auto keep = keepAlive();
    auto part = std::move(wornScarf);
    wornScarf.reset();
    weijin->setVisible(false);
    giveBack(part, e);
}

}  // namespace ui::nanji
