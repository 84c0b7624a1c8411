/*
 * Carries one mouse or touch event with its stage point, its point in the target's own space and
 * its pointer id. Both families share one class and differ in the type string, so a listener
 * chooses a family by the name it listens for.
 */
#pragma once
#include "rt/events/Event.h"

namespace rt {

// The mouse's pointer id (mouse events carry no id of their own).
constexpr int kMousePointerId = -9999;

class PointerEvent : public Event {
public:
    // Mouse family.
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    // Touch family.
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_OUT = "touchOut";

    // The false passed on makes these events non-cancelable, unlike KeyboardEvent.
    PointerEvent(std::string type, double stageX, double stageY, int pointerId, bool bubbles = true)
        : Event(std::move(type), bubbles, false), stageX(stageX), stageY(stageY), pointerId(pointerId) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<PointerEvent>(*this); }

    double stageX, stageY;
    // Stay 0, 0 unless the sender fills them in before dispatch, as PointerInput does when the
    // target's matrix can be inverted.
    double localX = 0, localY = 0;
    int pointerId;  // kMousePointerId for the mouse
};

}  // namespace rt
