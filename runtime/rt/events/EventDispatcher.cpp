/*
 * Keeps each object's listeners by type, sorted by priority and then age, and runs them when an
 * event is dispatched: from the root down to the target's parent, at the target, then back up if
 * the event bubbles. Listeners of broadcast types also enter one shared table, which a broadcast
 * walks without using the tree. Entries are shared between the lists, the table and snapshots
 * under way, so setting an entry's removed flag stops it everywhere.
 */
#include "rt/events/EventDispatcher.h"

#include <algorithm>

namespace rt {
namespace {
// Ids start at 1 and only grow, so comparing ids gives registration order; the live walk relies on
// that.
ListenerId nextId() {
    static ListenerId id = 0;
    return ++id;
}

// The raw pointer may be followed only after dispatcherLife is found unexpired. The entry is the
// same one the dispatcher's own list holds.
struct BroadcastEntry {
    EventDispatcher* dispatcher;
    std::weak_ptr<void> dispatcherLife;
    std::shared_ptr<ListenerEntry> entry;
};

std::unordered_map<std::string, std::vector<BroadcastEntry>>& broadcastTable() {
    static std::unordered_map<std::string, std::vector<BroadcastEntry>> table;
    return table;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;

// The broadcast table and running snapshots can outlive this object's lists, so the entries are
// flagged here to keep them from being called.
EventDispatcher::~EventDispatcher() {
    for (auto& [type, listeners] : listeners_)
        for (auto& e : listeners.entries) e->removed = true;
}

void EventDispatcher::insert(std::shared_ptr<ListenerEntry> entry) {
    auto& list = listeners_[entry->type].entries;
    // Higher priority first; equal priorities keep registration order.
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const std::shared_ptr<ListenerEntry>& e) { return e->priority < entry->priority; });
    // Goes before the first lower priority: adding 3 to 5, 0, 0 gives 5, 3, 0, 0, and adding 0
    // puts it last.
    list.insert(pos, entry);
    if (Broadcaster::isBroadcastType(entry->type)) Broadcaster::add(this, entry);
}

std::shared_ptr<ListenerEntry> EventDispatcher::newEntry(const std::string& type, bool capture, int priority,
                                                         Callback cb) {
    auto e = std::make_shared<ListenerEntry>();
    e->id = nextId();
    e->type = type;
    e->capture = capture;
    e->priority = priority;
    e->callback = std::move(cb);
    return e;
}

// A repeat is ignored even if its priority differs: registered at 0 and again at 5, the listener
// stays at 0. To change the priority, remove it first.
void EventDispatcher::add(const std::string& type, bool capture, int priority, const void* ownerPtr,
                          std::weak_ptr<void> life, std::string fnKey, Callback cb) {
    if (find(type, capture, ownerPtr, fnKey)) return;
    auto e = newEntry(type, capture, priority, std::move(cb));
    e->ownerPtr = ownerPtr;
    e->ownerLife = std::move(life);
    e->hasOwner = ownerPtr != nullptr;
    e->fnKey = std::move(fnKey);
    insert(std::move(e));
}

void EventDispatcher::addEventListener(const std::string& type, const std::string& name, Callback cb,
                                       const Object* owner, bool capture, int priority) {
    // Without an owner the life token is empty, which counts as expired; hasOwner stays false so
    // that alive() does not test it. The key's prefix keeps names apart from member-function keys.
    add(type, capture, priority, owner, owner ? owner->lifeToken() : std::weak_ptr<void>(), nameKey(name),
        std::move(cb));
}

void EventDispatcher::removeEventListener(const std::string& type, const std::string& name, const Object* owner,
                                          bool capture) {
    remove(type, capture, owner, nameKey(name));
}

bool EventDispatcher::hasListener(const std::string& type, const std::string& name, const Object* owner,
                                  bool capture) const {
    return find(type, capture, owner, nameKey(name)) != nullptr;
}

// Leaves fnKey empty, so find() never matches the entry: the same callback can be registered
// twice, and only the id removes it.
ListenerId EventDispatcher::listen(const std::string& type, Callback cb, const Object* owner, bool capture,
                                   int priority) {
    auto e = newEntry(type, capture, priority, std::move(cb));
    if (owner) {
        e->hasOwner = true;
        e->ownerLife = owner->lifeToken();
    }
    ListenerId id = e->id;
    insert(std::move(e));
    return id;
}

// The flag is set in both modes, since a snapshot or the broadcast table may still hold the entry
// after it leaves this list.
void EventDispatcher::drop(std::vector<std::shared_ptr<ListenerEntry>>& list, size_t index) {
    list[index]->removed = true;
    // A live dispatch may be walking the list: the sweep takes it out.
    if (!live_) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

// The id does not tell the type, so all lists are searched. An unknown or already removed id does
// nothing.
void EventDispatcher::unlisten(ListenerId id) {
    for (auto& [type, listeners] : listeners_) {
        auto& list = listeners.entries;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->id == id && !list[i]->removed) {
                drop(list, i);
                return;
            }
        }
    }
}

// Null if there is no match. The pointer is good only while the entry stays registered.
const ListenerEntry* EventDispatcher::find(const std::string& type, bool capture, const void* ownerPtr,
                                           const std::string& fnKey) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return nullptr;
    // An entry whose owner died is not the registration of a new owner that
    // happens to reuse its address.
    for (auto& e : it->second.entries)
        if (e->alive() && e->capture == capture && e->ownerPtr == ownerPtr && !e->fnKey.empty() && e->fnKey == fnKey)
            return e.get();
    return nullptr;
}

void EventDispatcher::remove(const std::string& type, bool capture, const void* ownerPtr, const std::string& fnKey) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second.entries;
    for (size_t i = 0; i < list.size(); ++i) {
        const ListenerEntry& e = *list[i];
        if (e.alive() && e.capture == capture && e.ownerPtr == ownerPtr && e.fnKey == fnKey) {
            drop(list, i);
            // Returns at once: drop() may have erased the entry that e refers to and shifted the
            // list.
            return;
        }
    }
}

// Entries that are removed or whose owner died can linger in the list, so a non-empty list is not
// proof of a listener.
bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (auto& e : it->second.entries)
        if (e->alive()) return true;
    return false;
}

size_t EventDispatcher::listenerCount(const std::string& type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return 0;
    size_t n = 0;
    for (auto& e : it->second.entries)
        if (e->alive()) ++n;
    return n;
}

// Capture is true only on the way down. At the target and while bubbling it is false, so an
// object's capture listeners do not run when it is itself the target.
void EventDispatcher::invokeListeners(Event& event, bool capture) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    if (live_) {
        invokeLive(event, capture, it->second);
        return;
    }
    // Snapshot: listeners added now wait for the next dispatch; removed ones
    // are skipped through their flag.
    std::vector<std::shared_ptr<ListenerEntry>> snapshot;
    for (auto& e : it->second.entries)
        if (e->capture == capture) snapshot.push_back(e);
    event.setCurrentTarget(this);
    for (auto& e : snapshot) {
        if (event.immediateStopped()) break;
        if (e->removed) continue;
        if (e->hasOwner && e->ownerLife.expired()) {
            // Erases from the stored list, not from the snapshot being walked, so the loop is
            // undisturbed.
            unlisten(e->id);
            continue;
        }
        e->callback(event);
    }
}

void EventDispatcher::invokeLive(Event& event, bool capture, Listeners& listeners) {
    auto& list = listeners.entries;
    // Must match the order insert() keeps, as the binary search below depends on it.
    auto before = [](const std::shared_ptr<ListenerEntry>& a, const std::shared_ptr<ListenerEntry>& b) {
        return a->priority > b->priority || (a->priority == b->priority && a->id < b->id);
    };
    event.setCurrentTarget(this);
    ++listeners.walking;
    // The length is read again at every step, so listeners appended behind
    // the cursor are reached. Nothing is erased during the walk; one inserted
    // ahead of the cursor (a higher priority) shifts the list, and the walk
    // then finds its place again by order.
    for (size_t i = 0; i < list.size();) {
        if (event.immediateStopped()) break;
        std::shared_ptr<ListenerEntry> e = list[i];  // alive through its own call
        if (e->capture == capture && e->alive()) e->callback(event);
        // If A, B have equal priority and A's call adds C with a higher one, the list becomes C,
        // A, B and index 0 no longer holds A. The search then lands just past A, at B, so A is not
        // called twice and C waits for the next dispatch.
        if (i < list.size() && list[i] == e)
            ++i;
        else
            i = static_cast<size_t>(std::upper_bound(list.begin(), list.end(), e, before) - list.begin());
    }
    // Only the outermost walk sweeps, so a nested dispatch of the same type
    // never moves entries under an outer one.
    if (--listeners.walking == 0)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const std::shared_ptr<ListenerEntry>& e) { return !e->alive(); }),
                   list.end());
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The original keeps the flags and target of its first dispatch; the result comes from the
    // copy.
    if (event.dispatched()) {
        auto copy = event.clone();
        return dispatchEvent(*copy);
    }
    event.markDispatched();
    event.setTarget(this);

    // The path is fixed now; every object on it stays alive until the end.
    std::vector<EventDispatcher*> path;
    // Holds references until return, so a listener that detaches or releases an object does not
    // end it mid-walk where keepAlive() gave one.
    std::vector<std::shared_ptr<Object>> keep;
    if (auto self = keepAlive()) keep.push_back(self);
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) {
        path.push_back(p);
        if (auto k = p->keepAlive()) keep.push_back(k);
    }

    event.setPhase(Event::Phase::Capturing);
    // The path runs from parent to root, so it is walked backwards here. For C inside B inside A
    // the order is A, B, then C, then B, A when bubbling.
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it)
        (*it)->invokeListeners(event, true);

    if (!event.propagationStopped()) {
        event.setPhase(Event::Phase::AtTarget);
        invokeListeners(event, false);
    }

    if (event.bubbles()) {
        event.setPhase(Event::Phase::Bubbling);
        for (auto it = path.begin(); it != path.end() && !event.propagationStopped(); ++it)
            (*it)->invokeListeners(event, false);
    }
    event.setPhase(Event::Phase::None);
    event.setCurrentTarget(nullptr);
    return !event.isDefaultPrevented();
}

bool Broadcaster::isBroadcastType(const std::string& type) {
    return type == Event::ENTER_FRAME || type == Event::ACTIVATE || type == Event::DEACTIVATE;
}

// Appended at the end whatever its priority, so broadcasts run in registration order.
void Broadcaster::add(EventDispatcher* dispatcher, std::shared_ptr<ListenerEntry> entry) {
    broadcastTable()[entry->type].push_back({dispatcher, dispatcher->lifeToken(), std::move(entry)});
}

void Broadcaster::broadcast(const std::string& type) {
    auto& table = broadcastTable();
    auto it = table.find(type);
    if (it == table.end()) return;
    // Entries registered during this broadcast first run next time.
    std::vector<BroadcastEntry> snapshot = it->second;
    for (auto& b : snapshot) {
        // Tested just before each call, because an earlier callback may have removed this entry or
        // destroyed its dispatcher.
        if (!b.entry->alive() || b.dispatcherLife.expired()) continue;
        auto keep = b.dispatcher->keepAlive();
        // Each listener gets its own event, so stopping it does not affect the others. Marking it
        // dispatched makes a listener that dispatches it again work on a clone.
        Event ev(type);
        ev.markDispatched();
        ev.setTarget(b.dispatcher);
        ev.setCurrentTarget(b.dispatcher);
        ev.setPhase(Event::Phase::AtTarget);
        b.entry->callback(ev);
    }
    // Looked up again because a callback may have registered a new type, and a rehash would
    // invalidate the iterator.
    auto& list = table[type];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const BroadcastEntry& b) { return !b.entry->alive() || b.dispatcherLife.expired(); }),
               list.end());
}

// Dead entries stay in the table until the next broadcast of their type, so they are filtered out
// here.
size_t Broadcaster::listenerCount(const std::string& type) {
    auto& table = broadcastTable();
    auto it = table.find(type);
    if (it == table.end()) return 0;
    size_t n = 0;
    for (auto& b : it->second)
        if (b.entry->alive() && !b.dispatcherLife.expired()) ++n;
    return n;
}

}  // namespace rt
