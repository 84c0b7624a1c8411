/*
 * Switches a lamp clip between two resting frames, where frame scripts stop it, and announces the
 * new state as the switch starts, before the animation gets there.
 */
#include "ui/aiqinhai/LuDeng.h"

#include "events/ExEvent.h"
#include "log.h"
#include "vo/LampData.h"

namespace ui::aiqinhai {

LuDeng::LuDeng() : Click2Play("ui.aiqinhai.LuDeng") {
    setClassName("ui.aiqinhai.LuDeng");
    ani_ = getChild<rt::MovieClip>("ani");
    if (!ani_) {
        log(this, "art missing: ani");
        return;
    }
    rt::MovieClip* a = ani_.get();
    a->addFrameScript(FRAME_UNLIT, [a] { a->stop(); });
    a->addFrameScript(FRAME_LIT, [a] { a->stop(); });
    a->gotoAndStop(FRAME_UNLIT);
}

bool LuDeng::isLit() const {
    return ani_ && ani_->currentFrame() == FRAME_LIT;
}

void LuDeng::handleClick() {
    if (!ani_) return;
    const int frame = ani_->currentFrame();
    // Mid-switch a tap only clicks.
    if (frame != FRAME_UNLIT && frame != FRAME_LIT) return;
    vo::LampData data;
    data.str = name();
    // Tapped on frame 1 this is true, since the lamp is about to light.
    data.visible = frame == FRAME_UNLIT;
    dispatchEvent(events::ExEvent("Lamp", data, true));
    // Steps past the rest frame, wrapping to 1 if that was the last.
    ani_->gotoAndPlay(frame + 1 > ani_->totalFrames() ? 1 : frame + 1);
}

}  // namespace ui::aiqinhai
