#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/MessageData.h"
#include "rt/core/Object.h"
#include "rt/events/EventDispatcher.h"

namespace core {

// A registry of named messages with prioritised callbacks, on the runtime's
// event dispatcher (live dispatch). Each registration is keyed on (callback,
// this-object); repeating one is ignored whatever its priority. Callbacks run
// in buckets 1..10 (lower first), then in order of registration; one added
// during a broadcast to the bucket being walked or a later one is called in
// that broadcast. Removals are marked and swept at the end of the next
// broadcast of the message. A callback whose this-object is null or gone is
// never called.
class Listener {
public:
    using Handler = std::function<void(MessageData&)>;

    static constexpr int MIN_PRIORITY = 1;
    static constexpr int MAX_PRIORITY = 10;
    static constexpr int DEFAULT_PRIORITY = 5;

    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // A member function of thisObj; D is MessageData or the payload type the
    // message carries (a payload of another type is skipped with a trace).
    template <class T, class D>
    void addListener(const std::string& message, void (T::*fn)(D&), T* thisObj, int priority = DEFAULT_PRIORITY) {
        static_assert(std::is_base_of_v<rt::Object, T>, "this-objects derive from rt::Object");
        static_assert(std::is_base_of_v<MessageData, D>, "payloads derive from core::MessageData");
        add(message, memberKey(fn), thisObj, priority, [thisObj, fn](MessageData& data) {
            if (auto* d = dynamic_cast<D*>(&data)) {
                (thisObj->*fn)(*d);
            } else {
                payloadMismatch(data.message, typeid(D).name());
            }
        });
    }
    template <class T, class D>
    void removeListener(const std::string& message, void (T::*fn)(D&), T* thisObj) {
        dispatcher_.removeEventListener(message, memberKey(fn), thisObj);
    }
    template <class T, class D>
    bool hasListener(const std::string& message, void (T::*fn)(D&), T* thisObj) const {
        return dispatcher_.hasListener(message, memberKey(fn), thisObj);
    }

    // A free callback (a lambda) named by `key`, the caller's stable name for
    // it: the registration is keyed on (key, thisObj).
    void addListener(const std::string& message, const std::string& key, Handler fn, const rt::Object* thisObj,
                     int priority = DEFAULT_PRIORITY);
    void removeListener(const std::string& message, const std::string& key, const rt::Object* thisObj);
    bool hasListener(const std::string& message, const std::string& key, const rt::Object* thisObj) const;

    // Calls every live callback of the message. With a payload, every callback
    // gets that same object (its `message` set before each call); without one,
    // each callback gets a new MessageData holding only `message`.
    void broadcast(const std::string& message, MessageData* payload = nullptr);
    void broadcast(const std::string& message, MessageData& payload) { broadcast(message, &payload); }

    // Live registrations of a message (tests, diagnostics).
    size_t listenerCount(const std::string& message) const { return dispatcher_.listenerCount(message); }

private:
    template <class F>
    static std::string memberKey(F fn) {
        return std::string("m:") + typeid(F).name() + ':' + std::string(reinterpret_cast<const char*>(&fn), sizeof(fn));
    }
    static std::string lambdaKey(const std::string& key) { return "k:" + key; }
    static void payloadMismatch(const std::string& message, const char* expected);

    void add(const std::string& message, const std::string& key, const rt::Object* thisObj, int priority, Handler fn);

    rt::EventDispatcher dispatcher_;
};

}  // namespace core
