/*
 * Compares the time since the last activity with times_ on each tick while the hint is armed.
 * registerHint stores a hint unarmed and restart puts onTick on the clock; when the idle time is
 * reached, onTick takes itself off, requests the sound, and the sound's completion arms it again.
 * generation_ ties each request to the hint that made it.
 */
#include "controller/sound/SoundHintController.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/time/Clock.h"

namespace controller::sound {

SoundHintController& SoundHintController::getInstance() {
    static SoundHintController instance;
    return instance;
}

SoundHintController::SoundHintController() : lastActive_(rt::nowMs()) {
    setClassName("controller.sound.SoundHintController");
}

void SoundHintController::init(rt::Stage* stage) {
    // Dropping the old hooks first means a second init never listens twice; a null stage just
    // unhooks.
    unhookStage();
    if (!stage) return;
    stage_ = stage;
    // Capture sees presses that a target stops; the plain one those on the stage itself.
    size_t i = 0;
    // Two event types in two phases fill exactly the four slots of listenerIds_, which unhookStage
    // later walks.
    for (const char* type : {rt::PointerEvent::MOUSE_DOWN, rt::PointerEvent::MOUSE_MOVE})
        for (bool capture : {true, false})
            listenerIds_[i++] = MouseTouch::listen(
                stage, type, [this](rt::Event& e) { onActivity(e); }, this, capture);
}

void SoundHintController::unhookStage() {
    auto* stage = stage_.get();
    for (auto& id : listenerIds_) {
        MouseTouch::unlisten(stage, id);
        id = 0;
    }
    stage_ = {};
}

void SoundHintController::onActivity(rt::Event&) {
    lastActive_ = rt::nowMs();
}

void SoundHintController::reactive() {
    lastActive_ = rt::nowMs();
}

void SoundHintController::registerHint(const std::string& soundId, std::function<void()> onStart,
                                       std::function<void()> onComplete, const rt::Object* thisObj, uint32_t delay) {
    ++generation_;
    soundId_ = soundId;
    onStart_ = std::move(onStart);
    onComplete_ = std::move(onComplete);
    thisObj_ = thisObj ? thisObj->lifeToken() : std::weak_ptr<void>();
    hasThisObj_ = thisObj != nullptr;
    times_ = delay;
    delay_ = delay;
    lastActive_ = rt::nowMs();
    pause();
}

void SoundHintController::restart() {
    core::Ticker::getInstance().addListener(&SoundHintController::onTick, this);
}

void SoundHintController::pause() {
    core::Ticker::getInstance().removeListener(&SoundHintController::onTick, this);
}

bool SoundHintController::armed() const {
    return core::Ticker::getInstance().hasListener(&SoundHintController::onTick,
                                                   const_cast<SoundHintController*>(this));
}

void SoundHintController::clear() {
    ++generation_;
    if (!soundId_.empty()) SoundCtrller::getInstance().stopFx(soundId_);
    pause();
    onStart_ = nullptr;
    onComplete_ = nullptr;
    thisObj_.reset();
    hasThisObj_ = false;
}

void SoundHintController::onTick(core::TickInfo&) {
    // With times_ at 5000 and the last activity at 12000, a tick at 16999 returns and one at 17000
    // plays.
    if (rt::nowMs() - lastActive_ < times_) return;
    // Without this, each later tick would request the hint again while it waits in the queue or
    // sounds.
    pause();
    uint64_t gen = generation_;
    // Called with the stored this-object only while it lives.
    auto call = [this, gen](bool start) {
        if (gen != generation_ || (hasThisObj_ && thisObj_.expired())) return;
        // Copied because the callback may call clear or registerHint, which overwrite the stored
        // functions while it runs.
        auto fn = start ? onStart_ : onComplete_;
        if (fn) fn();
    };
    SoundCtrller::getInstance().showFx(
        soundId_, 1,
        [this, gen, call] {
            call(false);
            // Compared again after the callback, which may itself have cleared or replaced the
            // hint.
            if (gen == generation_) restart();
        },
        false, [call] { call(true); });
}

}  // namespace controller::sound
