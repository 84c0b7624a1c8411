#pragma once
#include <memory>
#include <string>

#include "rt/events/Event.h"

namespace ui::movies {

// A tap on an item of the player screen's strip.
class ThumbEvent : public rt::Event {
public:
    static constexpr const char* THUMB_CLICKED = "thumb clicked";

    explicit ThumbEvent(std::string type, int thumbId = 0, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), thumbId(thumbId) {}

    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<ThumbEvent>(*this); }
    // [ThumbEvent type="thumb clicked" bubbles=false cancelable=false eventPhase=2]
    std::string toString() const;

    int thumbId;  // the tapped cartoon's number, from 1
};

}  // namespace ui::movies
