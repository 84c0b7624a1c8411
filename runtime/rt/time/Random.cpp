/*
 * Holds the process-wide random source, seeded from the device on first use and replaced through
 * install() or seed().
 */
#include "rt/time/Random.h"

namespace rt {
namespace {
std::shared_ptr<Random> unseeded() {
    std::random_device device;
    // Each call gives 32 bits, so two fill the seed; the cast must come before the shift.
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    return std::make_shared<SeededRandom>(seed);
}
std::shared_ptr<Random>& current() {
    static std::shared_ptr<Random> source = unseeded();
    return source;
}
}  // namespace

Random& Random::instance() {
    return *current();
}

void Random::install(std::shared_ptr<Random> source) {
    current() = source ? std::move(source) : unseeded();
}

void Random::seed(uint64_t seed) {
    install(std::make_shared<SeededRandom>(seed));
}

}  // namespace rt
