#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "rt/core/Object.h"
#include "rt/events/Event.h"

namespace rt {

using ListenerId = uint64_t;

// One registration. Shared so that a dispatch in progress can see that an
// entry was removed after its snapshot was taken.
struct ListenerEntry {
    ListenerId id = 0;
    std::string type;
    bool capture = false;
    int priority = 0;
    std::function<void(Event&)> callback;
    const void* ownerPtr = nullptr;  // identity only
    std::weak_ptr<void> ownerLife;   // the owner must still live to be called
    bool hasOwner = false;
    std::string fnKey;  // member-function identity
    bool removed = false;

    bool alive() const { return !removed && (!hasOwner || !ownerLife.expired()); }
};

class EventDispatcher : public Object {
public:
    using Callback = std::function<void(Event&)>;

    EventDispatcher();
    ~EventDispatcher() override;

    // Registers a member function of obj; the same (type, obj, fn, capture)
    // again is ignored. Never called once obj is destroyed.
    template <class T, class E>
    void addEventListener(const std::string& type, T* obj, void (T::*fn)(E&), bool capture = false, int priority = 0) {
        static_assert(std::is_base_of_v<Object, T>, "listener objects derive from rt::Object");
        static_assert(std::is_base_of_v<Event, E>, "handlers take an rt::Event subclass");
        add(type, capture, priority, obj, obj ? obj->lifeToken() : std::weak_ptr<void>(), key(fn), [obj, fn](Event& e) {
            if (auto* ev = dynamic_cast<E*>(&e)) (obj->*fn)(*ev);
        });
    }
    template <class T, class E>
    void removeEventListener(const std::string& type, T* obj, void (T::*fn)(E&), bool capture = false) {
        remove(type, capture, obj, key(fn));
    }
    template <class T, class E>
    bool hasListener(const std::string& type, T* obj, void (T::*fn)(E&), bool capture = false) const {
        return find(type, capture, obj, key(fn)) != nullptr;
    }

    // A callback named by `name`, the caller's stable name for it: the same
    // (type, name, owner, capture) again is ignored. Never called once a
    // given owner is destroyed.
    void addEventListener(const std::string& type, const std::string& name, Callback cb, const Object* owner,
                          bool capture = false, int priority = 0);
    void removeEventListener(const std::string& type, const std::string& name, const Object* owner,
                             bool capture = false);
    bool hasListener(const std::string& type, const std::string& name, const Object* owner,
                     bool capture = false) const;

    // Registers a callback; the returned id removes it. With an owner, the
    // callback is skipped and swept once the owner is gone.
    ListenerId listen(const std::string& type, Callback cb, const Object* owner = nullptr, bool capture = false,
                      int priority = 0);
    void unlisten(ListenerId id);

    bool hasEventListener(const std::string& type) const;
    // Listeners of the type that are still to be called.
    size_t listenerCount(const std::string& type) const;

    // Live dispatch: a listener added during a dispatch behind the one being
    // called (same or lower priority) is called in that same dispatch, and
    // removed listeners are only marked, then swept when the outermost
    // dispatch of their type ends. Off by default: a dispatch then walks the
    // listeners it found when it began.
    void setLiveDispatch(bool live) { live_ = live; }

    // Returns false when a listener prevented the default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    // The next object up the event path (the display parent); null for
    // dispatchers outside the tree.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Calls this object's listeners for the event's current phase.
    void invokeListeners(Event& event, bool capture);

private:
    struct Listeners {
        std::vector<std::shared_ptr<ListenerEntry>> entries;  // higher priority first, then by id
        int walking = 0;                                       // live dispatches under way
    };

    template <class F>
    static std::string key(F fn) {
        return 'm' + std::string(reinterpret_cast<const char*>(&fn), sizeof(fn));
    }
    static std::string nameKey(const std::string& name) { return 'k' + name; }
    static std::shared_ptr<ListenerEntry> newEntry(const std::string& type, bool capture, int priority, Callback cb);
    void add(const std::string& type, bool capture, int priority, const void* ownerPtr, std::weak_ptr<void> life,
             std::string fnKey, Callback cb);
    void remove(const std::string& type, bool capture, const void* ownerPtr, const std::string& fnKey);
    const ListenerEntry* find(const std::string& type, bool capture, const void* ownerPtr,
                              const std::string& fnKey) const;
    void insert(std::shared_ptr<ListenerEntry> entry);
    void drop(std::vector<std::shared_ptr<ListenerEntry>>& list, size_t index);
    void invokeLive(Event& event, bool capture, Listeners& listeners);

    std::unordered_map<std::string, Listeners> listeners_;
    bool live_ = false;
};

// Broadcast events ("enterFrame", "activate", "deactivate") reach every live
// listener, on the display list or not, in registration order.
class Broadcaster {
public:
    static bool isBroadcastType(const std::string& type);
    static void add(EventDispatcher* dispatcher, std::shared_ptr<ListenerEntry> entry);
    static void broadcast(const std::string& type);
    static size_t listenerCount(const std::string& type);
};

}  // namespace rt
