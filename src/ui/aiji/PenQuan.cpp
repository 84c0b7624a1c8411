#include "ui/aiji/PenQuan.h"

namespace ui::aiji {

namespace {
rt::Weak<PenQuan>& last() {
    static rt::Weak<PenQuan> fountain;
    return fountain;
}
}  // namespace

PenQuan::PenQuan() : NormalSceneItem("ui.aiji.PenQuan") {
    last() = this;
    addFrameScript(FRAME_OFF, [this] { stop(); });
    if (totalFrames() >= FRAME_ON) addFrameScript(FRAME_ON, [this] { stop(); });
    gotoAndStop(FRAME_OFF);
}

PenQuan* PenQuan::instance() {
    return last().get();
}

bool PenQuan::canPlayAni() const {
    return currentFrame() == FRAME_OFF || currentFrame() == FRAME_ON;
}

void PenQuan::doUnlock() {
    if (totalFrames() <= FRAME_ON) return;  // art without its frames
    // From either rest frame it runs on to the next one.
    gotoAndPlay(currentFrame() + 1);
}

}  // namespace ui::aiji
