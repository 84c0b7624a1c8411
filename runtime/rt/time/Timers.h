#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace rt {

class Object;

// Names a started timer; 0 is never a timer.
using TimerId = uint64_t;

// One-shot timers on the millisecond clock.
class Timers {
public:
    // Calls `fn` once in the first step 5 at least `delayMs` after now; with
    // an owner it is never called once the owner is gone. A timer started
    // during step 5 fires in a later one, even with a delay of 0.
    static TimerId start(int64_t delayMs, std::function<void()> fn, const Object* owner = nullptr);
    static void cancel(TimerId id);
    static bool pending(TimerId id);
    // Step 5: timers due by `now` fire in due order, ties in start order.
    static void advance(uint32_t now);
    static size_t pendingCount();
    // Drops every timer without calling it (tests, shutdown).
    static void cancelAll();
};

}  // namespace rt
