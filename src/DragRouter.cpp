/*
 * Carries dragged items from the floor to the drag layer, moves them with their pointers and hands
 * them to the person panel or the current floor on release. Each drag is a record in dragedArr_,
 * found again by its touch id, so several can run at once. The first record turns on the stage
 * listeners and edge scrolling; when the list empties, endDragMode() turns both off. Records hold
 * their items weakly, so each handler locks the item before using it.
 */
#include "DragRouter.h"

#include <algorithm>

#include "GameApp.h"
#include "MouseTouch.h"
#include "SceneScroller.h"
#include "controller/ScreenSolution.h"
#include "events/DragEvent.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/FoodItem.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "vo/ItemAction.h"

namespace {

using ui::base::BaseFloor;
using ui::base::InteractiveObj;

// An item's position from its parent into another container.
rt::Point into(const rt::DisplayObject& item, const rt::DisplayObject& space) {
    rt::Point p{item.x(), item.y()};
    // The item's x and y are in its parent's space, so they go through the stage to reach the
    // other container. Without a parent they are taken as stage coordinates.
    if (auto* parent = item.parent()) p = parent->localToGlobal(p);
    return space.globalToLocal(p);
}

void tell(rt::DisplayObject* item, const char* type) {
    if (auto* obj = dynamic_cast<InteractiveObj*>(item)) obj->doAction(vo::ItemAction(type));
}

}  // namespace

DragRouter::DragRouter(GameApp& game) : game_(game) {}

void DragRouter::listen() {
    game_.addEventListener(events::DragEvent::DRAG_START, this, &DragRouter::onDragStart);
    game_.addEventListener(events::DragEvent::DRAG_DROP, this, &DragRouter::onDragDrop);
}

void DragRouter::onDragStart(events::DragEvent& e) {
    std::shared_ptr<vo::TouchedPointItem> record = e.touchedPointItem;
    rt::DisplayObjectPtr item = record ? record->view.lock() : nullptr;
    if (!item) return;
    auto& dragLayer = *game_.dragLayer;
    // Worked out while the item still has its old parent; after addChild() the same x and y would
    // be read in the drag layer's space.
    rt::Point p = into(*item, dragLayer);
    // The floor is looked for two levels up, as the parent of the item's parent. An item placed
    // elsewhere is simply moved to the drag layer.
    if (auto* parent = item->parent())
        if (auto* floor = dynamic_cast<BaseFloor*>(parent->parent())) floor->removeItem(item.get());
    dragLayer.addChild(item);
    item->setPosition(p.x, p.y + controller::ScreenSolution::getInstance().dragOffsetY);
    dragedArr_.push_back(record);
    record->touchedPoint = p;
    rt::Point grab = dragLayer.globalToLocal(record->curPoint);
    // From here on curPoint is no longer a stage point but the grab offset inside the item. An
    // item at x 100 grabbed at 130 stores 30, so a pointer at 200 later puts it at 170.
    record->curPoint = {grab.x - item->x(), grab.y - item->y()};
    if (dragedArr_.size() != 1) {
        // Only the first drag is told, but a person must always drop its seat
        // and rope pose when lifted, or it keeps a stale flag.
        if (dynamic_cast<ui::base::Person*>(item.get())) tell(item.get(), vo::ItemAction::DRAG_START);
        return;
    }
    auto* st = game_.stageTarget();
    // Remembered so that endDragMode() takes the listeners off the same stage they were added to.
    dragStage_ = st;
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &DragRouter::onDragMove);
    MouseTouch::addEventListener(st, rt::PointerEvent::MOUSE_UP, this, &DragRouter::onDragRelease);
    dragMode_ = true;
    tell(item.get(), vo::ItemAction::DRAG_START);
    game_.scroller().startEdgeScroll();
}

void DragRouter::onDragDrop(events::DragEvent& e) {
    std::shared_ptr<vo::TouchedPointItem> record = e.touchedPointItem;
    rt::DisplayObjectPtr item = record ? record->view.lock() : nullptr;
    if (!item) return;
    tell(item.get(), vo::ItemAction::DRAG_STOP);
    // Here the drop comes from the item's event and passes its last handler along; release() drops
    // without one and offers a person to the panel first.
    if (auto* floor = game_.currentFloor()) floor->handleDrop(*record, e.lastHandler);
}

void DragRouter::onDragMove(rt::Event& e) {
    rt::Point pt = game_.dragLayer->globalToLocal(MouseTouch::stagePoint(e));
    // Runs before the touch is looked up, so a move by a pointer that drags nothing also steers
    // the edge scroll.
    game_.scroller().edgeScrollTo(pt.x);

    int id = MouseTouch::getTouchID(e);
    auto it = std::find_if(dragedArr_.begin(), dragedArr_.end(), [id](const auto& r) { return r->touchedId == id; });
    if (it == dragedArr_.end()) return;
    // A copy, because removeDrag() below erases the list's own entry while the record is still in
    // use.
    std::shared_ptr<vo::TouchedPointItem> record = *it;
    rt::DisplayObjectPtr item = record->view.lock();
    if (item) {
        item->setPosition(pt.x - record->curPoint.x, pt.y - record->curPoint.y);
        // The floor sees the item at its new position, before the item itself hears of the move.
        if (auto* floor = game_.currentFloor()) floor->handleEnter(*record);
        tell(item.get(), vo::ItemAction::DRAG_MOVE);
    }
    auto* obj = dynamic_cast<InteractiveObj*>(item.get());
    auto* food = dynamic_cast<ui::base::FoodItem*>(item.get());
    if (food && food->isEated()) {
        // The record leaves the list before the food is reborn, so later moves of this touch no
        // longer pull the item along.
        removeDrag(record);
        food->doEatAndReborn();
        return;
    }
    // A frozen item finishes on its own and sends "drag_drop" when done.
    if (!item || !item->parent() || (obj && obj->isFrozed())) removeDrag(record);
}

void DragRouter::onDragRelease(rt::Event& e) {
    release(MouseTouch::getTouchID(e));
}

bool DragRouter::handlePerson(const rt::DisplayObjectPtr& item) {
    auto* panel = game_.personPanel().get();
    // False, for no panel or for an item that is not a person, lets release() go on to the floor.
    if (!panel || !dynamic_cast<ui::base::Person*>(item.get())) return false;
    return panel->handlePerson(item);
}

void DragRouter::release(int id) {
    // Collected first, because the loop below erases from dragedArr_ and the calls it makes into
    // items and floors could change the list too.
    std::vector<std::shared_ptr<vo::TouchedPointItem>> released;
    for (const auto& r : dragedArr_)
        if (r->touchedId == id) released.push_back(r);
    for (const auto& record : released) {
        rt::DisplayObjectPtr item = record->view.lock();
        if (item) {
            tell(item.get(), vo::ItemAction::DRAG_STOP);
            // The panel has first claim on a person; the floor gets the drop only when the panel
            // declines. HANDLED follows in both cases.
            if (!handlePerson(item))
                if (auto* floor = game_.currentFloor()) floor->handleDrop(*record);
            tell(item.get(), vo::ItemAction::HANDLED);
        }
        // Erased by value and not by position, so an entry that has already gone does no harm.
        // This also clears records whose item no longer exists.
        dragedArr_.erase(std::remove(dragedArr_.begin(), dragedArr_.end(), record), dragedArr_.end());
    }
    if (dragedArr_.empty()) endDragMode();
}

void DragRouter::releaseAllDrag() {
    while (!dragedArr_.empty()) {
        size_t before = dragedArr_.size();
        // One call ends every record with this touch id, so the list may shrink by more than one
        // per round.
        release(dragedArr_.front()->touchedId);
        if (dragedArr_.size() == before) dragedArr_.erase(dragedArr_.begin());  // never loop on a stuck record
    }
    // Needed when the last record was erased by hand above; after a normal release the mode is
    // already off and this returns at once.
    endDragMode();
}

void DragRouter::removeDrag(const std::shared_ptr<vo::TouchedPointItem>& record) {
    dragedArr_.erase(std::remove(dragedArr_.begin(), dragedArr_.end(), record), dragedArr_.end());
    if (dragedArr_.empty()) endDragMode();
}

void DragRouter::endDragMode() {
    // Several paths end here, and the flag lets only the first one after a drag began remove the
    // listeners and stop the scroll.
    if (!dragMode_) return;
    dragMode_ = false;
    auto* st = dragStage_.get();
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_MOVE, this, &DragRouter::onDragMove);
    MouseTouch::removeEventListener(st, rt::PointerEvent::MOUSE_UP, this, &DragRouter::onDragRelease);
    game_.scroller().stopEdgeScroll();
}
