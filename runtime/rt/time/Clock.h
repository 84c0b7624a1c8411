#pragma once
#include <cstdint>
#include <memory>

namespace rt {

// The one millisecond clock of the program: unsigned 32-bit milliseconds since
// launch, monotonic. Injectable so tests move it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t now() const = 0;

    static Clock& instance();
    // Installs the clock every reader uses; null restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
};

// Reads the real steady clock; never steps back.
class SystemClock : public Clock {
public:
    SystemClock();
    uint32_t now() const override;

private:
    uint64_t start_;
};

// Moves only when told to.
class VirtualClock : public Clock {
public:
    uint32_t now() const override { return now_; }
    void advance(uint32_t ms) { now_ += ms; }
    void set(uint32_t ms) { now_ = ms; }

private:
    uint32_t now_ = 0;
};

inline uint32_t nowMs() {
    return Clock::instance().now();
}

}  // namespace rt
