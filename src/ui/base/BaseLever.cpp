/*
 * A press at rest starts the pull, the shared ticker then advances it, and finishPull hands over
 * to the boat. The bubbling "HOOK" event carries true at the start; false is sent from here only
 * when boat() returns null. The tick listener lives from the press to finishPull.
 */
#include "ui/base/BaseLever.h"

#include "LogApp.h"
#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "log.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/BaseBoat.h"
#include "vo/HookData.h"

namespace ui::base {

BaseLever::BaseLever(const std::string& symbolName, std::string logEvent)
    : NormalSceneItem(symbolName), logEvent_(std::move(logEvent)) {
    gotoAndStop(FRAME_REST);
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); }, this);
}

void BaseLever::onPress(rt::Event& e) {
    if (currentFrame() != FRAME_REST) return;  // a second finger during the pull
    e.stopPropagation();
    LogApp::getInstance().logEvent(logEvent_);
    gotoAndStop(FRAME_PULL);
    dispatchEvent(events::ExEvent("HOOK", vo::HookData{true}, true));
    pull_ = numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(getChildAt(0)) : nullptr;
    if (pull_) pull_->gotoAndStop(1);
    else log(this, "art missing: the pull animation");
    core::Ticker::getInstance().addListener(&BaseLever::onTick, this);
    controller::sound::SoundCtrller::getInstance().showFx("FX_CAO_ZONG_GAN");
}

void BaseLever::onTick(core::TickInfo&) {
    if (pull_ && pull_->currentFrame() < pull_->totalFrames()) pull_->nextFrame();
    // Checked after the step, so the last frame ends the pull in the same tick: a clip of 3 frames
    // takes 2 ticks. A missing or one-frame clip ends on the first.
    if (!pull_ || pull_->currentFrame() >= pull_->totalFrames()) finishPull();
}

void BaseLever::finishPull() {
    core::Ticker::getInstance().removeListener(&BaseLever::onTick, this);
    pull_.reset();
    // Back at rest before doSail, so isPulling() is already false when the boat is called.
    gotoAndStop(FRAME_REST);
    if (BaseBoat* b = boat()) {
        b->doSail(this);
        return;
    }
    // A world without its boat: nothing sails, and the input must come back.
    log(this, "no boat to sail");
    dispatchEvent(events::ExEvent("HOOK", vo::HookData{false}, true));
}

}  // namespace ui::base
