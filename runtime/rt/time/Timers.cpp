#include "rt/time/Timers.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "rt/core/Object.h"
#include "rt/core/Trace.h"
#include "rt/time/Clock.h"

namespace rt {
namespace {

struct Timer {
    uint32_t startedAt = 0;
    uint32_t delay = 0;
    std::function<void()> fn;
    std::weak_ptr<void> life;
    bool hasLife = false;

    bool ownerGone() const { return hasLife && life.expired(); }
};

struct Registry {
    std::map<TimerId, Timer> timers;  // ids grow, so this is start order
    TimerId lastId = 0;
    bool advancing = false;
    uint32_t now = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

TimerId Timers::start(int64_t delayMs, std::function<void()> fn, const Object* owner) {
    if (!fn) {
        trace("[Timers] timer without a function ignored");
        return 0;
    }
    if (delayMs < 0) {
        trace("[Timers] negative delay " + std::to_string(delayMs) + " ms, using 0");
        delayMs = 0;
    }
    // Readings are 32-bit, so no delay can be longer than one turn of the clock.
    constexpr int64_t kMax = std::numeric_limits<uint32_t>::max();
    if (delayMs > kMax) {
        trace("[Timers] delay " + std::to_string(delayMs) + " ms too long, using " + std::to_string(kMax));
        delayMs = kMax;
    }
    Registry& r = registry();
    Timer t;
    t.startedAt = r.advancing ? r.now : nowMs();
    t.delay = static_cast<uint32_t>(delayMs);
    t.fn = std::move(fn);
    if (owner) {
        t.life = owner->lifeToken();
        t.hasLife = true;
    }
    TimerId id = ++r.lastId;
    r.timers.emplace(id, std::move(t));
    return id;
}

void Timers::cancel(TimerId id) {
    registry().timers.erase(id);
}

bool Timers::pending(TimerId id) {
    auto& timers = registry().timers;
    auto it = timers.find(id);
    return it != timers.end() && !it->second.ownerGone();
}

void Timers::advance(uint32_t now) {
    Registry& r = registry();
    if (r.advancing) return;  // a callback cannot nest a step
    r.advancing = true;
    r.now = now;
    // Collect first: timers started by callbacks wait for the next step.
    struct Due {
        int64_t late;  // ms past due; the most overdue fires first
        TimerId id;
    };
    std::vector<Due> due;
    for (auto it = r.timers.begin(); it != r.timers.end();) {
        if (it->second.ownerGone()) {
            it = r.timers.erase(it);
            continue;
        }
        // Unsigned difference: safe across the 32-bit wrap of the clock.
        uint32_t elapsed = now - it->second.startedAt;
        if (elapsed >= it->second.delay) due.push_back({int64_t(elapsed) - it->second.delay, it->first});
        ++it;
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.late > b.late; });
    for (auto& d : due) {
        // An earlier callback may have cancelled this one or destroyed its owner.
        auto it = r.timers.find(d.id);
        if (it == r.timers.end()) continue;
        bool gone = it->second.ownerGone();
        auto fn = std::move(it->second.fn);
        r.timers.erase(it);
        if (!gone) fn();
    }
    r.advancing = false;
}

size_t Timers::pendingCount() {
    size_t n = 0;
    for (auto& [id, t] : registry().timers) n += !t.ownerGone();
    return n;
}

void Timers::cancelAll() {
    registry().timers.clear();
}

}  // namespace rt
