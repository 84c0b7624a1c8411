#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/TickInfo.h"
#include "rt/core/Object.h"
#include "rt/events/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace controller::sound {

// The idle voice hint: once armed, plays its sound as an exclusive effect
// after `times` ms without a press or move on the stage, then waits again.
class SoundHintController : public rt::Object {
public:
    static constexpr uint32_t DEFAULT_DELAY = 5000;

    static SoundHintController& getInstance();

    // Every press and move on the stage counts as activity.
    void init(rt::Stage* stage);
    // The app is active again: counts as activity.
    void reactive();
    // Stores the hint and leaves it off the frame clock until restart().
    void registerHint(const std::string& soundId, std::function<void()> onStart, std::function<void()> onComplete,
                      const rt::Object* thisObj, uint32_t delay = DEFAULT_DELAY);
    void restart();
    void pause();
    // Stops the hint's sound, leaves the frame clock and drops the callbacks.
    void clear();

    const std::string& soundId() const { return soundId_; }
    uint32_t times() const { return times_; }
    uint32_t delay() const { return delay_; }
    uint32_t lastActive() const { return lastActive_; }
    bool armed() const;

private:
    SoundHintController();
    void onTick(core::TickInfo& tick);
    void onActivity(rt::Event& event);
    void unhookStage();

    std::string soundId_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
    std::weak_ptr<void> thisObj_;  // the this-object, held weakly
    bool hasThisObj_ = false;
    uint32_t times_ = DEFAULT_DELAY;
    uint32_t delay_ = DEFAULT_DELAY;
    uint32_t lastActive_ = 0;
    // Bumped by registerHint and clear: a play started for an older hint
    // must not call back or re-arm.
    uint64_t generation_ = 0;

    rt::Weak<rt::EventDispatcher> stage_;
    rt::ListenerId listenerIds_[4] = {};
};

}  // namespace controller::sound
