#include "rt/events/Event.h"

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

// A copy starts a fresh dispatch: only the event's own fields are kept.
Event::Event(const Event& other) : type_(other.type_), bubbles_(other.bubbles_), cancelable_(other.cancelable_) {}

}  // namespace rt
