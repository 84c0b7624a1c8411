#pragma once
#include <cstdint>
#include <functional>

#include "rt/core/Geometry.h"
#include "rt/core/Object.h"
#include "rt/events/EventDispatcher.h"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

// Tap recogniser for one view: a press on the view and a release of the same
// pointer anywhere on the stage, within 200 ms and 30 design units, calls
// back with the release point in stage pixels.
class MouseClick : public rt::Object {
public:
    static constexpr uint32_t MAX_MS = 200;
    static constexpr double MAX_DISTANCE = 30;  // design units

    using Callback = std::function<void(const rt::Point&)>;

    MouseClick(rt::DisplayObject* view, Callback callback, rt::Object* thisObj);
    template <class T>
    MouseClick(rt::DisplayObject* view, void (T::*fn)(const rt::Point&), T* thisObj)
        : MouseClick(
              view, [thisObj, fn](const rt::Point& p) { (thisObj->*fn)(p); }, thisObj) {}
    ~MouseClick() override;

    // Stops listening and drops the view and the callback; nothing is called after.
    void destroy();

    struct TouchInfo {
        int id = 0;
        uint32_t stamp = 0;
        rt::Point pt;
    };
    const TouchInfo& touchInfo() const { return touchInfo_; }

private:
    void onPress(rt::Event& e);
    void onRelease(rt::Event& e);
    void stopWaiting();

    rt::Weak<rt::DisplayObject> view_;
    Callback clickHandler_;
    rt::Weak<rt::Object> thisObj_;
    bool hasThisObj_ = false;
    TouchInfo touchInfo_;
    rt::ListenerId pressId_ = 0;
    rt::Weak<rt::EventDispatcher> releaseTarget_;
    rt::ListenerId releaseId_ = 0;
};
