#pragma once
#include <memory>
#include <string>

#include "rt/events/Event.h"

namespace rt {

// A key of the device, dispatched on the stage; cancelable: a listener that
// calls preventDefault() keeps the platform from acting on the key itself.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    // The device keys the platform reports; other keys are not delivered.
    static constexpr int BACK = 0x01000016;
    static constexpr int HOME = 0x01000015;

    explicit KeyboardEvent(std::string type, int keyCode) : Event(std::move(type), false, true), keyCode(keyCode) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }
    int keyCode;
};

}  // namespace rt
