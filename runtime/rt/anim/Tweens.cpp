/*
 * Keeps a single list of tweens and delayed calls and places each by the time since its creation,
 * not by counting frames, so a late step lands where the clock says. Tweens::advance walks the
 * list through step, which starts a waiting tween once its delay is over, writes its properties
 * through apply and makes the callbacks. Callbacks and setters may add or kill tweens meanwhile,
 * so state is tested again after each of them. Entries are erased by sweepTweens, which does
 * nothing while a step is under way.
 */
#include "rt/anim/Tweens.h"

#include <algorithm>
#include <cmath>

#include "rt/anim/TweenCore.h"
#include "rt/time/Clock.h"

namespace rt {
namespace detail {
namespace {

struct Registry {
    std::vector<std::shared_ptr<TweenCore>> list;  // creation order
    bool advancing = false;
    uint32_t now = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Writes every property still driven by this tween; false once the target is
// gone (a setter may have destroyed it).
bool apply(TweenCore& core, double fraction, bool exactEnd) {
    for (size_t i = 0; i < core.channels.size(); ++i) {
        if (core.targetGone()) {
            killTween(core);
            return false;
        }
        TweenChannel& ch = core.channels[i];
        if (!ch.live) continue;
        // The last write uses the end value itself, so neither rounding nor an easing that ends
        // off 1 can leave the property beside it.
        ch.set(exactEnd ? ch.to : ch.from + (ch.to - ch.from) * fraction);
    }
    if (core.targetGone()) {
        killTween(core);
        return false;
    }
    return true;
}

// Reads the start values and takes this tween's properties over from the
// target's other running tweens.
void start(TweenCore& core) {
    core.state = TweenCore::State::Running;
    for (auto& ch : core.channels) {
        // Tested before each getter, because an earlier getter may have ended the target's life.
        if (core.targetGone()) {
            killTween(core);
            return;
        }
        if (ch.live) ch.from = ch.get();
    }
    if (!core.key || core.channels.empty()) return;
    // Matching is by property name: a new tween of x and y takes both from a running tween of x, y
    // and alpha, which goes on with alpha alone. Waiting tweens are passed over, as they do their
    // own taking when they start.
    for (auto& other : registry().list) {
        if (other.get() == &core || other->state != TweenCore::State::Running || other->key != core.key ||
            other->targetGone())
            continue;
        bool took = false;
        for (auto& theirs : other->channels) {
            if (!theirs.live) continue;
            for (auto& mine : core.channels) {
                if (mine.live && mine.name == theirs.name) {
                    theirs.live = false;
                    took = true;
                    break;
                }
            }
        }
        if (took && other->liveChannels() == 0) killTween(*other);
    }
}

void step(TweenCore& core, uint32_t now) {
    if (!core.alive()) return;
    if (core.targetGone()) {
        killTween(core);
        return;
    }
    // Unsigned difference: safe across the 32-bit wrap of the clock.
    double elapsed = static_cast<uint32_t>(now - core.origin);
    if (core.state == TweenCore::State::Waiting) {
        if (elapsed < core.delayMs) return;
        start(core);
        if (!core.alive()) return;
    }
    double t = elapsed - core.delayMs;
    if (core.yoyo) {
        double p = 1;
        if (core.durationMs > 0) {
            // With a duration of 400 ms, t = 500 gives 1.25 legs: leg 1 is odd, so p turns from
            // 0.25 into 0.75 on the way back.
            double legs = t / core.durationMs;
            double leg = std::floor(legs);
            p = legs - leg;
            if (std::fmod(leg, 2) == 1) p = 1 - p;
        }
        if (!apply(core, core.ease(p), false)) return;
        if (core.alive() && core.onUpdate) core.onUpdate();
        return;
    }
    if (core.durationMs <= 0 || t >= core.durationMs) {
        // Set ahead of the setters and callbacks, so that a kill from inside them shows as a
        // changed state and stops the callbacks still to come.
        core.state = TweenCore::State::Completing;
        if (!apply(core, 1, true)) return;
        if (core.state == TweenCore::State::Completing && core.onUpdate) core.onUpdate();
        if (core.state == TweenCore::State::Completing && core.onComplete) core.onComplete();
        if (core.state == TweenCore::State::Completing) core.state = TweenCore::State::Finished;
        return;
    }
    if (!apply(core, core.ease(t / core.durationMs), false)) return;
    if (core.alive() && core.onUpdate) core.onUpdate();
}

}  // namespace

void addTween(const std::shared_ptr<TweenCore>& core) {
    core->origin = tweenClock();
    core->state = TweenCore::State::Waiting;
    registry().list.push_back(core);
    // Only the start values are read and properties taken over here; the first write comes with a
    // later step.
    if (core->delayMs <= 0) start(*core);
}

void killTween(TweenCore& core) {
    if (!core.killable()) return;
    // Killed inside its last step's callbacks the tween has still reached its
    // end, so a sequence it belongs to goes on.
    bool reachedEnd = core.state == TweenCore::State::Completing;
    core.state = TweenCore::State::Killed;
    if (reachedEnd) return;
    if (auto f = core.finale.lock()) killTween(*f);
}

void sweepTweens() {
    Registry& r = registry();
    if (r.advancing) return;
    std::erase_if(r.list, [](const std::shared_ptr<TweenCore>& c) { return !c->alive() || c->targetGone(); });
}

const std::vector<std::shared_ptr<TweenCore>>& allTweens() {
    return registry().list;
}

uint32_t tweenClock() {
    return registry().advancing ? registry().now : nowMs();
}

}  // namespace detail

void Tweens::advance(uint32_t now) {
    auto& r = detail::registry();
    if (r.advancing) return;  // a callback cannot nest a step
    r.advancing = true;
    r.now = now;
    // Tweens made by callbacks during this step wait for the next one.
    size_t n = r.list.size();
    for (size_t i = 0; i < n; ++i) {
        // Holds its own reference and goes by index, since a callback may add a tween and make the
        // list reallocate.
        std::shared_ptr<detail::TweenCore> core = r.list[i];
        detail::step(*core, now);
    }
    // Cleared before the sweep, which would otherwise return at once.
    r.advancing = false;
    detail::sweepTweens();
}

size_t Tweens::activeCount() {
    size_t n = 0;
    for (auto& c : detail::registry().list) n += c->alive() && !c->targetGone();
    return n;
}

void Tweens::killAll() {
    for (auto& c : detail::registry().list) detail::killTween(*c);
    detail::sweepTweens();
}

}  // namespace rt
