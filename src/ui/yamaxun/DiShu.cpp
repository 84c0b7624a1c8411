#include "ui/yamaxun/DiShu.h"

namespace ui::yamaxun {

namespace {

// A clip that rests on frame 1: a script there stops it.
void restOnFirstFrame(rt::MovieClip& clip) {
    clip.addFrameScript(1, [c = rt::Weak<rt::MovieClip>(&clip)] {
        if (auto* m = c.get()) m->stop();
    });
}

void playOnce(rt::MovieClip& clip) {
    if (clip.totalFrames() > 1) clip.gotoAndPlay(2);
}

}  // namespace

DiShu::DiShu() : NormalSceneItem("ui.yamaxun.DiShu") {
    restOnFirstFrame(*this);
    gotoAndStop(1);
    click_ = std::make_unique<MouseClick>(this, &DiShu::onTap, this);
}

void DiShu::onTap(const rt::Point&) {
    if (currentFrame() == 1 && !isPlaying()) playOnce(*this);
}

}  // namespace ui::yamaxun
