#pragma once
#include <cstdint>
#include <vector>

#include "core/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

// Maps platform pointers to pointer events on the display tree. Platforms
// and scenarios queue input here; it is delivered between frames.
class PointerInput {
public:
    enum class Mode { Mouse, Touch };

    explicit PointerInput(Stage& stage);
    ~PointerInput();

    Mode mode() const;
    void setMode(Mode m);
    // Whether the device has a touch screen (the game asks once at start-up).
    static bool touchSupported();
    static void setTouchSupported(bool v);

    // Queue input. id is kMousePointerId for the mouse or a platform finger
    // id (mapped to small positive touch ids). Thread: main only.
    void press(int64_t id, double x, double y);
    void move(int64_t id, double x, double y);
    void release(int64_t id, double x, double y);
    // Focus lost or touches cancelled: every pointer still down is released
    // at its last known point.
    void releaseAll();
    // Delivers queued input in arrival order (frame step 1). With
    // immediate, moves may also be delivered between frames by platforms.
    void deliver();
    bool hasQueued() const;

    // Innermost target under a stage point, or the stage.
    static DisplayObject* hitTest(Stage& stage, const Point& p);

    static PointerInput* current();

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace rt
