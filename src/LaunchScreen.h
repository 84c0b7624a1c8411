#pragma once
#include <memory>

#include "rt/events/EventDispatcher.h"
#include "rt/timeline/MovieClip.h"

// The launch screen on the document clip's first frame: the background
// stretched over the stage, the title centred at three quarters of the
// stage width (drawn 1050 wide).
class LaunchScreen : public rt::MovieClip {
public:
    LaunchScreen();

    void layout();

private:
    void onAdded(rt::Event& event);
    void onRemoved(rt::Event& event);

    std::shared_ptr<rt::DisplayObject> bg_, title_;
    rt::Weak<rt::EventDispatcher> stage_;
    rt::ListenerId resizeId_ = 0;
};
