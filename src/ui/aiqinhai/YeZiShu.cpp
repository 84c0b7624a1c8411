/*
 * The shake is moved by a ticker listener, not by the clip's own playback, and curAni_ is set and
 * cleared together with that listener, so it doubles as the mark of a running shake. A tap counts
 * only while the clip rests at frame 1.
 */
#include "ui/aiqinhai/YeZiShu.h"

#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "log.h"
#include "vo/StagePointData.h"

namespace ui::aiqinhai {

YeZiShu::YeZiShu(const std::string& dottedName, int number) : Click2Play(dottedName) {
    setClassName(dottedName);
    area_ = number == 2 ? rt::Rect{-285, -320, 602, 618} : rt::Rect{-226, -232, 452, 464};
    ani_ = getChild<rt::MovieClip>("ani");
    if (ani_) ani_->gotoAndStop(1);
    else log(this, "art missing: ani");
}

void YeZiShu::handleClick() {
    if (!ani_ || curAni_ || ani_->currentFrame() != 1) return;
    curAni_ = ani_.get();
    curAni_->stop();
    core::Ticker::getInstance().addListener(&YeZiShu::onTick, this);
}

void YeZiShu::onTick(core::TickInfo&) {
    if (!curAni_ || !isOnStage()) return;  // culled or left: the shake waits
    curAni_->nextFrame();
    const int frame = curAni_->currentFrame();
    // The drop is tested before the end, so the clip has to be longer than DROP_FRAME for the
    // shake to finish.
    if (frame == DROP_FRAME) {
        controller::sound::SoundCtrller::getInstance().showFx("FX_YE_ZI_DROPPED");
        vo::StagePointData data{curAni_->localToGlobal(localPt())};
        dispatchEvent(events::ExEvent(YEZI_DROP, data, true));
    } else if (frame == curAni_->totalFrames()) {
        core::Ticker::getInstance().removeListener(&YeZiShu::onTick, this);
        // Frame 1 is what handleClick asks for before the next shake.
        curAni_->gotoAndStop(1);
        curAni_ = nullptr;
    }
}

}  // namespace ui::aiqinhai
