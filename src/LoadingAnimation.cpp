/*
 * Hooks a script on frame LAST_FRAME that halts the clip before telling its ancestors that loading
 * is done.
 */
#include "LoadingAnimation.h"

#include "events/ExEvent.h"

LoadingAnimation::LoadingAnimation() : rt::MovieClip("LoadingAnimation") {
    setClassName("LoadingAnimation");
    addFrameScript(LAST_FRAME, [this] {
        stop();
        dispatchEvent(events::ExEvent(LOAD_COMPLETED, {}, true));
    });
}
