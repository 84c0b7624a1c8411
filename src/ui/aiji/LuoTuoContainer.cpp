/*
 * Keeps one rider seated while the camel changes frames and each frame brings its own saddle. The
 * rider and the newest saddle are static weak pointers shared by all saddles; they own nothing, so
 * the camel is asked to hold the saddle in use. handleDrop seats a rider, onPress gives it up to a
 * drag, and onAdded carries it over from the previous saddle. The camel hears of seating and
 * leaving last, since its answer may change the frame and so the saddle.
 */
#include "ui/aiji/LuoTuoContainer.h"

#include "MouseTouch.h"
#include "rt/input/PointerEvent.h"
#include "ui/aiji/LuoTuo.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/shiwai/KeepPlace.h"

namespace ui::aiji {

using ui::base::InteractiveObj;

rt::Weak<LuoTuoContainer> LuoTuoContainer::instance_;
rt::Weak<InteractiveObj> LuoTuoContainer::child_;

LuoTuoContainer::LuoTuoContainer() : rt::MovieClip("ui.aiji.LuoTuoContainer") {
    setClassName("ui.aiji.LuoTuoContainer");
    // Presses on the rider then count for the saddle, where onPress listens.
    setMouseChildren(false);
    instance_ = rt::Weak<LuoTuoContainer>(this);
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); }, this);
    addedId_ = listen(
        rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) { onAdded(e); }, this);
}

InteractiveObj* LuoTuoContainer::rider() {
    InteractiveObj* item = child_.get();
    // A living item is not enough, for it may have moved elsewhere. With no parent the cast gives
    // null, so that counts as no rider too.
    if (item && dynamic_cast<LuoTuoContainer*>(item->parent())) return item;
    return nullptr;
}

void LuoTuoContainer::handleDrop(const std::shared_ptr<InteractiveObj>& item, LuoTuo* camel) {
    if (!item) return;
    if (InteractiveObj* old = rider(); old && old != item.get()) {
        // Cleared before the release, so that nobody counts as riding while the old rider looks
        // for a new place.
        child_ = {};
        old->releaseSelf(camel);
    }
    child_ = rt::Weak<InteractiveObj>(item.get());
    ui::shiwai::moveKeepingPlace(item, this);
    // Must come before onPersonDropped: the spitting frame may drop this saddle, and the rider
    // with it, before the next saddle takes over.
    if (camel) camel->holdSaddle(std::dynamic_pointer_cast<rt::DisplayObject>(keepAlive()));
    auto* person = dynamic_cast<ui::base::Person*>(item.get());
    if (person) {
        person->moveTo(RIDER_X, RIDER_Y);
        if (person->skin() == LuoTuo::SPITTER) person->setStatus(ui::base::Person::SAD);
    }
    if (camel) camel->onPersonDropped(person && person->skin() == LuoTuo::SPITTER);
}

void LuoTuoContainer::onPress(rt::Event& e) {
    InteractiveObj* item = rider();
    if (!item || item->parent() != this) return;  // an empty saddle: a tap on the camel
    // Forgotten before onItemRemoved, whose frame change may bring a new saddle that would look
    // for a rider.
    child_ = {};
    item->prepare4Drag(e);
    if (LuoTuo* camel = LuoTuo::instance()) camel->onItemRemoved();
}

void LuoTuoContainer::onAdded(rt::Event& e) {
    // Only the saddle's own arrival matters, not that of a child.
    if (e.target() != this) return;
    InteractiveObj* item = rider();
    if (!item) {
        child_ = {};  // gone elsewhere meanwhile: nobody rides
        return;
    }
    if (item->parent() == this) return;
    // The rider moves over from the saddle of the frame before.
    auto keep = std::dynamic_pointer_cast<InteractiveObj>(item->keepAlive());
    if (!keep) return;
    // Read before the change of parent and set again after it, so the rider has the same place in
    // the new saddle as in the old.
    const double x = item->x(), y = item->y();
    addChild(keep);
    keep->setPosition(x, y);
    if (LuoTuo* camel = LuoTuo::instance())
        camel->holdSaddle(std::dynamic_pointer_cast<rt::DisplayObject>(keepAlive()));
    // Reached only after a takeover. The earlier returns keep the listener, so a saddle that found
    // nobody looks again when it is next added.
    unlisten(addedId_);
}

}  // namespace ui::aiji
