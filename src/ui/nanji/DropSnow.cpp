/*
 * Plays a puff that ignores the mouse, then stops on its last frame and removes itself from its
 * parent.
 */
#include "ui/nanji/DropSnow.h"

namespace ui::nanji {

DropSnow::DropSnow() : rt::MovieClip("ui.nanji.DropSnow") {
    setClassName("ui.nanji.DropSnow");
    setMouseEnabled(false);
    setMouseChildren(false);
    addFrameScript(totalFrames(), [this] {
        stop();
        // The parent may hold the last reference to the clip whose script is running.
        auto keep = keepAlive();
        if (auto* home = parent()) home->removeChild(this);
    });
    gotoAndPlay(1);
}

}  // namespace ui::nanji
