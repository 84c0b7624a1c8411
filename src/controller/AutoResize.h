#pragma once
#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"
#include "rt/events/EventDispatcher.h"

namespace core {
struct MessageData;
}

namespace controller {

// Keeps one control at a screen-relative spot as the screen changes: each
// axis stretches with the screen or keeps its design distance to an edge,
// scaled uniformly. Owned by whoever pins the control.
class AutoResize : public rt::Object {
public:
    static constexpr int TYPE_AUTO = 1;
    static constexpr int TYPE_RELATIVE = 2;

    explicit AutoResize(rt::DisplayObjectPtr target);
    ~AutoResize() override;

    void setXPolicy(int policy, double anchor = 0);
    void setYPolicy(int policy, double anchor = 0);
    void setSPoint(double x, double y);
    void changeBaseScale(double s);
    void setAutoScale(bool flag) { autoScale = flag; }
    // The placement step; also the "RESIZE" callback.
    void update();
    void destroy();

    rt::Weak<rt::DisplayObject> target;
    double sX = 0, sY = 0;
    int xType = TYPE_AUTO, yType = TYPE_AUTO;
    double rX = 0, rY = 0;
    double baseScaleX = 1, baseScaleY = 1;
    bool autoScale = true;

private:
    void start();
    void onResize(core::MessageData&) { update(); }

    bool started_ = false;
    bool destroyed_ = false;
    rt::ListenerId addedId_ = 0, removedId_ = 0;
};

}  // namespace controller
