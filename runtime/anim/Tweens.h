#pragma once
#include <cstdint>

namespace rt {

class Tweens {
public:
    // Step 5: every tween and delayed call moves to the clock reading `now`.
    static void advance(uint32_t now);
};

}  // namespace rt
