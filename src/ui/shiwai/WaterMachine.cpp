/*
 * Runs a cup dispenser and a filling bay in one drop container. A press inside the stack rectangle
 * makes a cup and hands the same event to its drag. A drop goes through canAcceptItem, then
 * handleDrop, which pushes the previous cup aside, takes the new one into the container and slides
 * it to its spot. Filling waits for the end of that slide, in onCupArrived. The weak current_
 * links one drop to the next.
 */
#include "ui/shiwai/WaterMachine.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/ArtMarker.h"
#include "ui/base/InteractiveObj.h"
#include "ui/f1/Cup.h"
#include "ui/shiwai/TeaCup.h"
#include "ui/supermarket/Cup.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

// The cup classes are tried by cast, one after another. An unknown kind answers false, so
// onCupArrived leaves it alone.
bool WaterMachine::isEmptyCup(const InteractiveObj* cup) {
    if (auto* water = dynamic_cast<const ui::f1::Cup*>(cup)) return water->isEmpty();
    if (auto* juice = dynamic_cast<const ui::supermarket::Cup*>(cup)) return juice->isEmpty();
    if (auto* tea = dynamic_cast<const TeaCup*>(cup)) return tea->isEmpty();
    return false;
}

void WaterMachine::fillWithWater(InteractiveObj* cup) {
    if (auto* water = dynamic_cast<ui::f1::Cup*>(cup)) {
        water->setContent(ui::f1::Cup::WATER);
    } else if (auto* juice = dynamic_cast<ui::supermarket::Cup*>(cup)) {
        juice->setContent(1);
    } else if (auto* tea = dynamic_cast<TeaCup*>(cup)) {
        tea->setContent(TeaCup::WATER);
    }
}

WaterMachine::WaterMachine() : DropContainer("ui.shiwai.WaterMachine") {
    setClassName("ui.shiwai.WaterMachine");
    // Both spots are read from the art's markers; a missing marker is logged and its spot keeps
    // its default value.
    for (auto [spot, name] : {std::pair{&cupSpot, "cupSpot"}, std::pair{&teaCupSpot, "teaCupSpot"}}) {
        if (auto marker = ui::base::takeMarker(*this, name))
            *spot = marker->at;
        else
            log(this, "art missing:", name);
    }
    ani = getChild<rt::MovieClip>("ani");
    cup = getChild<InteractiveObj>("cup");
    if (!ani || !cup) log(this, "art missing: ani or cup");
    if (ani) {
        ani->gotoAndStop(1);
        // The script is stored in the clip itself, so it captures a raw pointer; a shared one
        // would make the clip keep itself alive.
        rt::MovieClip* a = ani.get();
        // The running water wraps to the rest frame and stays there.
        ani->addFrameScript(1, [a] { a->stop(); });
    }
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    // Goes in just below the topmost child, so that child is still drawn over the cups in the bay.
    addChildAt(container, numChildren() > 0 ? numChildren() - 1 : 0);
    if (cup) {
        container->addChild(cup);
        fillWithWater(cup.get());
        // The cup from the art counts as the first occupant, so the first drop pushes it aside
        // too.
        current_ = cup.get();
    }
    acceptableList = {Constant::TYPE_CUP, Constant::TYPE_TEA_CUP};
    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &WaterMachine::onDown);
}

void WaterMachine::onDown(rt::Event& e) {
    auto* press = dynamic_cast<rt::PointerEvent*>(&e);
    if (!press) return;
    rt::Point stagePt{press->stageX, press->stageY};
    rt::Point local = globalToLocal(stagePt);
    if (!CUP_STACK.contains(local)) return;
    e.stopPropagation();
    // As many cups as the child likes; no click sound.
    auto fresh = std::make_shared<ui::f1::Cup>();
    fresh->setPosition(local.x, local.y);
    addChild(fresh);
    fresh->startDragFrom(e);
}

// Tests the cup's rectangle in machine coordinates, all limits exclusive. Left -30, right 30,
// bottom 120 passes; left -98 or bottom 46 does not.
bool WaterMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* dropped = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!dropped) return false;
    rt::Rect r = dropped->getValidRect(this);
    return r.left() > -98 && r.right() < 98 && r.bottom() > 46 && r.bottom() < 250;
}

void WaterMachine::handleDrop(const vo::TouchedPointItem& item) {
    auto dropped = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!dropped || !container) return;
    // The cup standing under the spout makes room and looks for a new place.
    if (InteractiveObj* old = current_.get(); old && old != dropped.get() && old->parent() == container.get())
        old->moveByAndRelease({PUSH_ASIDE, 0}, this);
    current_ = dropped.get();

    // Read before the cup changes parent, because its x and y are measured in the parent's space.
    rt::Point p = getLocalPt(dropped.get());
    dropped->stopMove();
    container->addChild(dropped);
    dropped->setPosition(p.x - container->x(), p.y - container->y());
    const rt::Point spot = dropped->type == Constant::TYPE_TEA_CUP ? teaCupSpot : cupSpot;
    // The slide may outlast the cup, so the callback holds it weakly and does nothing once it is
    // gone.
    rt::Weak<InteractiveObj> weak(dropped.get());
    dropped->moveTo(
        spot.x, spot.y,
        [this, weak](const std::vector<std::any>&) {
            if (InteractiveObj* arrived = weak.get()) onCupArrived(arrived);
        },
        this);
}

void WaterMachine::onCupArrived(InteractiveObj* arrived) {
    // Taken away meanwhile: nothing to fill.
    if (!container || arrived->parent() != container.get()) return;
    // A cup that already holds a drink keeps it, with no animation or sound.
    if (!isEmptyCup(arrived)) return;
    if (ani) ani->gotoAndPlay(2);
    controller::sound::SoundCtrller::getInstance().showFx("FX_WATER_MACHINE");
    fillWithWater(arrived);
}

}  // namespace ui::shiwai
