#pragma once
#include <cstdint>
#include <memory>
#include <random>

namespace rt {

// The process-wide source of random numbers. Injectable, so tests can seed it
// or replace it with their own sequence.
class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;

    static Random& instance();
    // Installs the source every reader uses; null restores an unseeded one.
    static void install(std::shared_ptr<Random> source);
    // Installs a seeded source: the same seed gives the same numbers.
    static void seed(uint64_t seed);
};

// 64-bit Mersenne Twister; the top 53 bits make the double, so the result is
// exact, never 1, and the same on every platform.
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

inline double random01() {
    return Random::instance().next();
}

}  // namespace rt
