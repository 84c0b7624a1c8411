#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/anim/Ease.h"

namespace rt::detail {

struct TweenChannel {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
    double from = 0;
    double to = 0;
    bool live = true;  // cleared when a newer tween or a kill takes the property
};

// One tween or delayed call. Shared so a callback can kill the tween that is
// calling it; the registry sweeps finished ones only between steps.
struct TweenCore {
    // Completing: inside the last step's callbacks.
    enum class State { Waiting, Running, Completing, Finished, Killed };

    const void* key = nullptr;  // target identity; null for delayed calls
    std::weak_ptr<void> life;
    bool hasLife = false;
    std::vector<TweenChannel> channels;
    uint32_t origin = 0;  // clock reading at creation
    double delayMs = 0;
    double durationMs = 0;
    Easing ease;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool yoyo = false;
    State state = State::Waiting;
    // A sequence's final callback, cancelled when this step is killed.
    std::weak_ptr<TweenCore> finale;

    bool targetGone() const { return hasLife && life.expired(); }
    bool alive() const { return state == State::Waiting || state == State::Running; }
    bool killable() const { return alive() || state == State::Completing; }
    size_t liveChannels() const {
        size_t n = 0;
        for (auto& c : channels) n += c.live;
        return n;
    }
};

// Registers the tween; one without a delay starts at once.
void addTween(const std::shared_ptr<TweenCore>& core);
// Stops without callbacks.
void killTween(TweenCore& core);
// Drops finished and killed tweens unless a step is under way.
void sweepTweens();
const std::vector<std::shared_ptr<TweenCore>>& allTweens();
// The step's clock reading during a step, else the clock.
uint32_t tweenClock();

}  // namespace rt::detail
