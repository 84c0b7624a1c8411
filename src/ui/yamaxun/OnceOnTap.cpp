#include "ui/yamaxun/OnceOnTap.h"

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

OnceOnTap::OnceOnTap(const std::string& dottedName, const rt::Rect& placeArea)
    : Click2Play(dottedName), placeArea_(placeArea) {
    restOnFirstFrame(*this);
}

void OnceOnTap::handleClick() {
    if (currentFrame() == 1 && !isPlaying()) playOnce(*this);
}

}  // namespace ui::yamaxun
