/*
 * Holds the process-wide clock, which is a system clock until install() replaces it; each system
 * clock counts from its own construction.
 */
#include "rt/time/Clock.h"

#include <chrono>

namespace rt {
namespace {
uint64_t steadyMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
std::shared_ptr<Clock>& current() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

SystemClock::SystemClock() : start_(steadyMs()) {}

uint32_t SystemClock::now() const {
    // The cast keeps the low 32 bits, so 4294967296 ms after start_, about 49.7 days, the reading
    // is 0 again.
    return static_cast<uint32_t>(steadyMs() - start_);
}

Clock& Clock::instance() {
    return *current();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace rt
