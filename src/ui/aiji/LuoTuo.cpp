/*
 * Runs the camel as a set of postures in which the current frame is the state: taps, drops and
 * changes of rider all read it to decide what follows. play shows a frame and passes its bottom
 * child to the ticker, which steps it to its end and then lets go. LuoTuoContainer does the
 * seating and reports back through onPersonDropped and onItemRemoved.
 */
#include "ui/aiji/LuoTuo.h"

#include <cmath>

#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "ui/aiji/LuoTuoContainer.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::InteractiveObj;

rt::Weak<LuoTuo> LuoTuo::instance_;

LuoTuo::LuoTuo() : DropContainer("ui.aiji.LuoTuo") {
    setClassName("ui.aiji.LuoTuo");
    acceptableList = {vo::Constant::TYPE_PERSON};
    instance_ = rt::Weak<LuoTuo>(this);
    gotoAndStop(FRAME_STAND);
    click_ = std::make_shared<MouseClick>(this, &LuoTuo::onTap, this);
}

LuoTuo::~LuoTuo() {
    // The ticker was given a pointer to this camel, so it must be taken back before the camel is
    // gone.
    stopStepping();
}

// A tap does not wait for a running animation: one in the middle of kneeling starts the standing
// up. Spitting ignores taps and ends when the rider leaves or another doll takes the seat.
void LuoTuo::onTap(const rt::Point&) {
    switch (currentFrame()) {
        case FRAME_SPIT:
            return;
        case FRAME_KNEEL:
            play(FRAME_STAND_UP);
            controller::sound::SoundCtrller::getInstance().showFx("FX_LUO_TUO_UP");
            return;
        default:
            play(FRAME_KNEEL);
            controller::sound::SoundCtrller::getInstance().showFx("FX_LUO_TUO_DOWN");
    }
}

void LuoTuo::play(int frame) {
    gotoAndStop(frame);
    // Fetched after the frame change, because each animated frame brings its own clip.
    animation_ = numChildren() > 0 ? std::dynamic_pointer_cast<rt::MovieClip>(getChildAt(0)) : nullptr;
    if (!animation_) {
        stopStepping();
        return;
    }
    animation_->gotoAndStop(1);
    startStepping();
}

void LuoTuo::startStepping() {
    // The flag keeps the ticker to one registration when play starts a new clip while another is
    // still being stepped.
    if (stepping_) return;
    stepping_ = true;
    core::Ticker::getInstance().addListener(&LuoTuo::onTick, this);
}

void LuoTuo::stopStepping() {
    if (!stepping_) return;
    stepping_ = false;
    core::Ticker::getInstance().removeListener(&LuoTuo::onTick, this);
}

void LuoTuo::onTick(core::TickInfo&) {
    if (!animation_ || animation_->currentFrame() >= animation_->totalFrames()) {
        stopStepping();
        return;
    }
    animation_->gotoAndStop(animation_->currentFrame() + 1);
    // Checked again after the step so that stepping ends on the tick that reaches the last frame.
    // A clip of 3 frames starts on 1, two ticks take it to 3, and the second one also unregisters.
    if (animation_->currentFrame() >= animation_->totalFrames()) stopStepping();
}

bool LuoTuo::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Point p = getLocalPt(obj);
    // With the seat at 29 and a reach of 100, x must lie between -71 and 129, both ends excluded.
    if (!(std::abs(p.x - SEAT_X) < REACH)) return false;
    // Kneeling lowers the seat, so the accepted band moves down: y 200 fits only a kneeling camel
    // and y 50 only the other postures. It moves as soon as the frame changes, even while the
    // kneeling is still being played.
    if (currentFrame() == FRAME_KNEEL) return p.y > 120 && p.y < 310;
    return p.y > -70 && p.y < 120;
}

void LuoTuo::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    LuoTuoContainer* saddle = LuoTuoContainer::instance();
    if (!saddle) return;  // art without a saddle: the drop search places the doll elsewhere
    obj->doAction(vo::ItemAction(vo::ItemAction::SIT));
    saddle->handleDrop(obj, this);
}

// The sound belongs to the start of spitting. If one spitter replaces another, the animation
// begins again below but no sound is played.
void LuoTuo::onPersonDropped(bool spit) {
    if (spit && currentFrame() != FRAME_SPIT) {
        gotoAndStop(FRAME_SPIT);
        controller::sound::SoundCtrller::getInstance().showFx("FX_LUO_TUO_TU_KOU_SHUI");
    } else if (!spit && currentFrame() == FRAME_SPIT) {
        stopStepping();
        gotoAndStop(FRAME_STAND);
        // The clip belonged to the frame just left, so it is let go.
        animation_.reset();
    }
    if (currentFrame() == FRAME_SPIT) {
        stopStepping();
        play(FRAME_SPIT);
    }
}

void LuoTuo::onItemRemoved() {
    // In the other postures the camel stays as it is, so a kneeling camel goes on kneeling without
    // its rider.
    if (currentFrame() != FRAME_SPIT) return;
    stopStepping();
    gotoAndStop(FRAME_STAND);
    animation_.reset();
}

}  // namespace ui::aiji
