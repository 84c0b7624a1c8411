#pragma once
#include <cstdint>

namespace rt {

// Decides when the next frame is due at a fixed rate. A loop that runs late
// runs one frame at once and then keeps the rate from there: no catch-up
// bursts, so a stall shows up as one long frame.
class FramePacer {
public:
    explicit FramePacer(int fps, uint32_t startMs = 0);

    double intervalMs() const { return interval_; }
    // Milliseconds until the next frame is due (0 when due or late).
    uint32_t msUntilDue(uint32_t now) const;
    bool due(uint32_t now) const { return msUntilDue(now) == 0; }
    // Call after running a frame at `now`.
    void frameRan(uint32_t now);

private:
    double interval_;
    double next_;  // ms on the clock, relative to start_
    uint32_t start_;
};

}  // namespace rt
