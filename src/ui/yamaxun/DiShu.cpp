/*
 * Plays a clip once per tap. Taps during the run are ignored, so it doesn't restart midway.
 */
#include "ui/yamaxun/DiShu.h"

#include "ui/yamaxun/RestingClip.h"

namespace ui::yamaxun {

DiShu::DiShu() : NormalSceneItem("ui.yamaxun.DiShu") {
    restOnFirstFrame(*this);
    gotoAndStop(1);
    click_ = std::make_unique<MouseClick>(this, &DiShu::onTap, this);
}

void DiShu::onTap(const rt::Point&) {
    if (currentFrame() == 1 && !isPlaying()) playOnce(*this);
}

}  // namespace ui::yamaxun
