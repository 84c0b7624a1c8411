/*
 * Keeps the ordered child lists of the display tree, sends stage events when branches join or
 * leave it, and holds the stage's size and active state. Adding links the child first and then
 * sends its events; removing sends them first and unlinks afterwards, so handlers see the stage in
 * both cases. Handlers may change the tree while this runs, so the code works from snapshots and
 * checks parents again after events. The parent pointer and the child list must change together.
 */
#include "rt/display/Container.h"

#include <algorithm>

#include "rt/core/Trace.h"
#include "rt/display/Stage.h"

namespace rt {
namespace {

// Lists the branch parent first. The references keep objects alive while handlers run, and the
// saved epochs show later whether another walk has reached an object.
void collect(DisplayObject* o, std::vector<std::pair<DisplayObjectPtr, uint64_t>>& out) {
    auto keep = std::static_pointer_cast<DisplayObject>(o->keepAlive());
    out.emplace_back(keep, o->stageEpoch());
    if (auto* c = dynamic_cast<Container*>(o))
        for (auto& ch : c->children()) collect(ch.get(), out);
}

}  // namespace

// Friend access for the stage walks.
struct StageWalk {
    static void bump(DisplayObject* o) { ++o->stageEpoch_; }
};

void sendAddedToStage(DisplayObject* top) {
    std::vector<std::pair<DisplayObjectPtr, uint64_t>> snap;
    collect(top, snap);
    for (auto& [obj, epoch] : snap) {
        // Skips objects that a handler took off the stage or that a nested walk already handled.
        // Say a child is saved at epoch 4 and its parent's handler removes and re-adds it: those
        // walks raise it to 6, so it gets no second event here.
        if (!obj || obj->stageEpoch() != epoch || !obj->isOnStage()) continue;
        StageWalk::bump(obj.get());
        obj->dispatchEvent(Event(Event::ADDED_TO_STAGE));
    }
}

void sendRemovedFromStage(DisplayObject* top) {
    std::vector<std::pair<DisplayObjectPtr, uint64_t>> snap;
    collect(top, snap);
    for (auto& [obj, epoch] : snap) {
        if (!obj || obj->stageEpoch() != epoch || !obj->isOnStage()) continue;
        StageWalk::bump(obj.get());
        obj->dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    }
}

Container::Container() = default;

Container::~Container() {
    // Others may still hold a child, and its parent pointer would dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Container::insertRaw(DisplayObjectPtr child, int index) {
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    // Taken before the move empties child; the list then keeps the object alive.
    DisplayObject* added = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    structureChanged();
    added->aboutToChange();
}

// With three children, one already here goes to index 2 and a new one to index 3.
DisplayObject* Container::addChild(DisplayObjectPtr child) {
    // Re-adding to the same parent only brings the child to the top.
    int top = child && child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), top);
}

DisplayObject* Container::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) {
        trace("[" + className() + "] addChild of nothing ignored");
        return nullptr;
    }
    // Either case would make a cycle, and walks up or down the tree would never end.
    if (child.get() == this ||
        (dynamic_cast<Container*>(child.get()) && static_cast<Container*>(child.get())->contains(this))) {
        trace("[" + className() + "] cannot add an object to itself or its own descendant");
        return nullptr;
    }
    // Only traces; the clamping happens below or in insertRaw(), which uses the child count left
    // after any handlers have run.
    if (index < 0 || index > numChildren() - (child->parent_ == this ? 1 : 0)) {
        trace("[" + className() + "] addChildAt index " + std::to_string(index) + " clamped");
    }
    if (child->parent_ == this) {
        // Same parent: only the place changes, no stage events.
        int clamped = std::clamp(index, 0, numChildren() - 1);
        setChildIndex(child.get(), clamped);
        return child.get();
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    if (child->parent_) return child.get();  // a handler took it elsewhere
    // Passes a copy, since child is still needed for the event and the return value.
    insertRaw(child, index);
    if (isOnStage()) sendAddedToStage(child.get());
    return child.get();
}

DisplayObjectPtr Container::detach(DisplayObject* child, bool sendEvents) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const DisplayObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Keeps the child alive after the list drops it, and becomes the caller's reference.
    DisplayObjectPtr keep = *it;
    if (sendEvents && isOnStage()) {
        // Delivered just before detaching: the stage is still set in handlers.
        sendRemovedFromStage(child);
        if (child->parent_ != this) return keep;  // a handler moved it
        // Handlers may have added or removed siblings, which invalidates the earlier iterator.
        it = std::find_if(children_.begin(), children_.end(),
                          [&](const DisplayObjectPtr& c) { return c.get() == child; });
        if (it == children_.end()) return keep;
    }
    // Announced while the child is still attached. The parent is cleared before childDetached(),
    // so the hook sees a child that has already left.
    child->aboutToChange();
    children_.erase(it);
    structureChanged();
    child->parent_ = nullptr;
    childDetached(child);
    return keep;
}

DisplayObjectPtr Container::removeChild(DisplayObject* child) {
    if (!child || child->parent_ != this) {
        trace("[" + className() + "] removeChild: not a child");
        return nullptr;
    }
    return detach(child, true);
}

DisplayObjectPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        trace("[" + className() + "] removeChildAt index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return detach(children_[static_cast<size_t>(index)].get(), true);
}

void Container::removeChildren() {
    // Handlers can change children_ during the loop, so it runs over a copy. Children they moved
    // elsewhere are skipped, and ones they add stay.
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent_ == this) detach(c.get(), true);
}

DisplayObjectPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

DisplayObjectPtr Container::getChildByName(const std::string& name) const {
    // With duplicate names, the lowest child wins.
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) {
        trace("[" + className() + "] setChildIndex: not a child");
        return;
    }
    int last = numChildren() - 1;
    if (index < 0 || index > last) {
        trace("[" + className() + "] setChildIndex index " + std::to_string(index) + " clamped");
        index = std::clamp(index, 0, last);
    }
    if (from == index) return;
    child->aboutToChange();
    // Holds the child between erase and insert. Moving A to index 2 in A B C D leaves B C D, then
    // gives B C A D.
    DisplayObjectPtr keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) {
        trace("[" + className() + "] swapChildren: not a child");
        return;
    }
    if (ia == ib) return;
    a->aboutToChange();
    b->aboutToChange();
    std::swap(children_[static_cast<size_t>(ia)], children_[static_cast<size_t>(ib)]);
}

bool Container::contains(const DisplayObject* obj) const {
    // Climbs from the object to the root, so the cost depends on depth and not on the number of
    // children. Null gives false.
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Stage* Stage::current_ = nullptr;

Stage::Stage(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
    current_ = this;
}

Stage::~Stage() {
    // A newer stage may have taken over as current, and it must stay so when an older one is
    // destroyed.
    if (current_ == this) current_ = nullptr;
}

void Stage::setSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // The new size is stored before the event, so resize handlers read the new values.
    markChanged();
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::setActive(bool active) {
    // Repeating the same state broadcasts nothing, so listeners hear only real changes.
    if (active == active_) return;
    active_ = active;
    Broadcaster::broadcast(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

}  // namespace rt
