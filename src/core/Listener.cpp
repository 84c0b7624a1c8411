/*
 * Turns each registration into a dispatcher callback that unwraps the sender's payload from a
 * private event type, so handlers see only MessageData. The member and lambda overloads meet in
 * add(), which drops repeats, clamps the priority and wraps the handler; broadcast() then sends
 * one stack event through the dispatcher. The wrapper's unchecked cast relies on broadcast() being
 * the sole sender on dispatcher_.
 */
#include "core/Listener.h"

#include <algorithm>

#include "rt/core/Trace.h"

namespace core {

namespace {

// The dispatcher's event for one broadcast; it carries the sender's payload,
// if any, to every callback.
class MessageEvent : public rt::Event {
public:
    MessageEvent(const std::string& message, MessageData* payload) : rt::Event(message), payload_(payload) {}
    // Copies the pointer, not the payload, so a clone must not outlive the sender's object.
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<MessageEvent>(*this); }
    MessageData* payload() const { return payload_; }

private:
    MessageData* payload_;
};

}  // namespace

Listener::Listener() {
    dispatcher_.setLiveDispatch(true);
}

Listener::~Listener() = default;

void Listener::payloadMismatch(const std::string& message, const char* expected) {
    rt::trace("[core.Listener] payload of \"" + message + "\" is not a " + expected + "; callback skipped");
}

void Listener::add(const std::string& message, const std::string& key, const rt::Object* thisObj, int priority,
                   Handler fn) {
    if (!fn) return;
    // Tested before anything is replaced: a repeat keeps the first handler and the first priority,
    // even if a lambda under the same key differs.
    if (dispatcher_.hasListener(message, key, thisObj)) return;
    if (priority < MIN_PRIORITY || priority > MAX_PRIORITY) {
        int clamped = std::clamp(priority, MIN_PRIORITY, MAX_PRIORITY);
        rt::trace("[core.Listener] priority " + std::to_string(priority) + " of \"" + message +
                  "\" is outside 1-10; using " + std::to_string(clamped));
        priority = clamped;
    }
    rt::EventDispatcher::Callback deliver;
    // Without a this-object the registration is kept (it is found, and a
    // repeat is ignored) but never called.
    if (thisObj) {
        deliver = [fn = std::move(fn)](rt::Event& event) {
            MessageData* payload = static_cast<MessageEvent&>(event).payload();
            if (payload) {
                // Written again for each callback, because they share the object and an earlier
                // one may have changed the name.
                payload->message = event.type();
                fn(*payload);
            } else {
                // Built per callback, so what one handler writes into it does not reach the next.
                MessageData fresh;
                fresh.message = event.type();
                fn(fresh);
            }
        };
    } else {
        deliver = [](rt::Event&) {};
    }
    // The dispatcher calls higher priorities first; bucket 1 comes first here.
    dispatcher_.addEventListener(message, key, std::move(deliver), thisObj, false, -priority);
}

void Listener::addListener(const std::string& message, const std::string& key, Handler fn, const rt::Object* thisObj,
                           int priority) {
    add(message, lambdaKey(key), thisObj, priority, std::move(fn));
}

void Listener::removeListener(const std::string& message, const std::string& key, const rt::Object* thisObj) {
    dispatcher_.removeEventListener(message, lambdaKey(key), thisObj);
}

bool Listener::hasListener(const std::string& message, const std::string& key, const rt::Object* thisObj) const {
    return dispatcher_.hasListener(message, lambdaKey(key), thisObj);
}

void Listener::broadcast(const std::string& message, MessageData* payload) {
    MessageEvent event(message, payload);
    dispatcher_.dispatchEvent(event);
}

}  // namespace core
