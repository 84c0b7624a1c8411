#pragma once
#include "rt/timeline/MovieClip.h"

namespace ui::yamaxun {

// A clip that rests on its frame 1: a script there stops it.
inline void restOnFirstFrame(rt::MovieClip& clip) {
    clip.addFrameScript(1, [c = rt::Weak<rt::MovieClip>(&clip)] {
        if (auto* m = c.get()) m->stop();
    });
}

// One run through the frames of a clip resting on frame 1.
inline void playOnce(rt::MovieClip& clip) {
    if (clip.totalFrames() > 1) clip.gotoAndPlay(2);
}

}  // namespace ui::yamaxun
