#pragma once
#include <cstdint>
#include <memory>

#include "rt/core/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

// Maps platform pointers to pointer events on the display tree. Platforms
// and scenarios queue input here in stage pixels; deliver() sends it between
// frames, in arrival order, each event to what lies under its pointer then.
class PointerInput {
public:
    enum class Mode { Mouse, Touch };

    explicit PointerInput(Stage& stage);
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // Mouse mode (the default) sends mouse-named events for the mouse only;
    // touch mode sends touch-named events for fingers and for the mouse as
    // touch point kMousePointerId while a button is down. A pointer keeps
    // the family it was pressed in until its release.
    Mode mode() const;
    void setMode(Mode m);
    // Whether the device has a touch screen (the game asks once at start-up).
    static bool touchSupported();
    static void setTouchSupported(bool v);

    // Queue input. id is kMousePointerId for the mouse or a platform finger
    // id (mapped to touch ids 1 and up). A press of a pointer already down
    // and a release of one that is up are dropped. Thread: main only.
    void press(int64_t id, double x, double y);
    void move(int64_t id, double x, double y);
    void release(int64_t id, double x, double y);
    // Focus lost or touches cancelled: queues a release, at its last known
    // point, for every pointer still down.
    void releaseAll();
    // Delivers what was queued before the call; input queued by listeners
    // meanwhile waits for the next call. Called in frame step 1, and by the
    // platform right after moves between frames.
    void deliver();
    bool hasQueued() const;

    // Innermost target under a stage point, or the stage.
    static DisplayObject* hitTest(Stage& stage, const Point& p);

    // The most recently created live instance, or null.
    static PointerInput* current();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
