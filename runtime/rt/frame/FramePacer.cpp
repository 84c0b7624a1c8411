#include "rt/frame/FramePacer.h"

#include <cmath>

namespace rt {

FramePacer::FramePacer(int fps, uint32_t startMs)
    : interval_(1000.0 / (fps > 0 ? fps : 24)), next_(0), start_(startMs) {}

uint32_t FramePacer::msUntilDue(uint32_t now) const {
    // Unsigned difference keeps working across the 32-bit wrap.
    double elapsed = static_cast<uint32_t>(now - start_);
    if (elapsed >= next_) return 0;
    return static_cast<uint32_t>(std::ceil(next_ - elapsed));
}

void FramePacer::frameRan(uint32_t now) {
    double elapsed = static_cast<uint32_t>(now - start_);
    next_ += interval_;
    // More than a whole interval behind: start the cadence again from now
    // instead of running the missed frames back to back.
    if (next_ <= elapsed) next_ = elapsed + interval_;
    // Keep the numbers small so precision never drifts on long runs.
    if (next_ > 1e6) {
        uint32_t shift = static_cast<uint32_t>(elapsed);
        start_ += shift;
        next_ -= shift;
    }
}

}  // namespace rt
