#include "time/Timers.h"

namespace rt {

// Replaced by the timer implementation.
void Timers::advance(uint32_t) {}

}  // namespace rt
