#pragma once
#include <cstdint>

namespace rt {

class Timers {
public:
    // Step 5: one-shot timers due by `now` fire in due order.
    static void advance(uint32_t now);
};

}  // namespace rt
