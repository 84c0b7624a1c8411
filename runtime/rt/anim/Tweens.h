#pragma once
#include <cstddef>
#include <cstdint>

namespace rt {

// The registry of every tween and delayed call.
class Tweens {
public:
    // Step 5: every tween and delayed call moves to the clock reading `now`.
    static void advance(uint32_t now);
    // Tweens and delayed calls waiting or running.
    static size_t activeCount();
    // Drops everything without callbacks (tests, shutdown).
    static void killAll();
};

}  // namespace rt
