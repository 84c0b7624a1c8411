/*
 * Hands out balloons from art slots and takes them back. A press hides the slot, creates the
 * matching balloon by class name and starts its drag with the same touch; a returned balloon is
 * destroyed and its slot shown again. A slot's visibility is thus the record of whether its
 * balloon is at home. Subclasses decide which slot a balloon belongs to and whether a shown slot
 * refuses it.
 */
#include "ui/shiwai/BalloonHolder.h"

#include "MouseTouch.h"
#include "events/DragEvent.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/InteractiveObj.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

BalloonHolder::BalloonHolder(const std::string& symbolName, std::string balloonPrefix,
                             const std::vector<std::string>& slotNames, const rt::Rect& acceptRect)
    : DropContainer(symbolName), balloonPrefix_(std::move(balloonPrefix)), acceptRect_(acceptRect) {
    setClassName(symbolName);
    for (const auto& slotName : slotNames) {
        auto view = getChildByName(slotName);
        if (!view) {
            log(this, "missing slot", slotName);
            // A missing slot is skipped, so the remaining ones still work.
            continue;
        }
        // Presses on inner art then count as presses on the slot, whose name is needed later.
        if (auto* c = dynamic_cast<rt::Container*>(view.get())) c->setMouseChildren(false);
        MouseTouch::addEventListener(view.get(), rt::PointerEvent::MOUSE_DOWN, this, &BalloonHolder::onSlotDown);
        slots_.emplace_back(view.get());
    }
}

rt::DisplayObject* BalloonHolder::slot(const std::string& slotName) const {
    for (const auto& s : slots_) {
        if (auto* view = s.get(); view && view->name() == slotName) return view;
    }
    return nullptr;
}

// An empty or unknown name is logged and gives null, so callers must check the result.
rt::DisplayObject* BalloonHolder::slotFor(InteractiveObj* item, const std::string& targetName) {
    rt::DisplayObject* found = targetName.empty() ? nullptr : slot(targetName);
    if (!found) log(this, "balloon without a slot here", item->className(), "\"" + targetName + "\"");
    return found;
}

void BalloonHolder::onSlotDown(rt::Event& e) {
    // The holder itself is not pressed: no scene slide, no other listener.
    e.stopPropagation();
    auto* view = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
    // A hidden slot has already given its balloon away.
    if (!view || !view->visible()) return;
    // Drops one leading character and keeps the rest: a slot named "s12" gives the prefix followed
    // by "12". Slot names must therefore not be empty.
    const std::string className = balloonPrefix_ + view->name().substr(1);
    auto balloon = std::dynamic_pointer_cast<InteractiveObj>(rt::ClassRegistry::tryCreate(className));
    if (!balloon) {
        log(this, "no balloon class", className);
        return;
    }
    // Holds this object until the method ends, as the dispatch below runs other code.
    auto keep = keepAlive();
    // Hidden after the balloon exists, so a failed creation leaves the slot shown and usable.
    view->setVisible(false);
    auto* p = dynamic_cast<const rt::PointerEvent*>(&e);
    const rt::Point stagePt = p ? rt::Point{p->stageX, p->stageY} : rt::Point{};
    const rt::Point local = globalToLocal(stagePt);
    balloon->setPosition(local.x, local.y);
    addChild(balloon);
    // The drag record carries the touch id of this press, with curPoint in stage coordinates and
    // touchedPoint in the holder's.
    auto record = std::make_shared<vo::TouchedPointItem>(balloon.get());
    record->touchedId = MouseTouch::getTouchID(e);
    record->curPoint = stagePt;
    record->touchedPoint = local;
    balloon->dispatchEvent(events::DragEvent(events::DragEvent::DRAG_START, nullptr, record));
}

bool BalloonHolder::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    std::optional<std::string> target = targetNameOf(obj);
    // No target means another kind of item, refused without a log; a target that names no slot is
    // logged by slotFor.
    if (!target || !obj->getValidRect(this).intersects(acceptRect_)) return false;
    rt::DisplayObject* home = slotFor(obj, *target);
    if (!home) return false;
    // A shown slot is an obstacle just for holders that override refusesShownSlot.
    return !(refusesShownSlot() && home->visible());
}

void BalloonHolder::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Looked up again because the accept check keeps no result.
    std::optional<std::string> target = targetNameOf(obj.get());
    rt::DisplayObject* home = target ? slotFor(obj.get(), *target) : nullptr;
    if (!home) {
        // Not one of ours after all: let the next target or the air have it.
        obj->releaseSelf(this);
        return;
    }
    home->setVisible(true);
    // Its slot stands for it again; the balloon itself is gone for good.
    obj->stopMove();
    obj->cancelPendingPress();
    // The local shared pointer keeps the balloon valid through destroy and its removal from the
    // parent.
    obj->destroy();
    if (auto* parent = obj->parent()) parent->removeChild(obj.get());
}

}  // namespace ui::shiwai
