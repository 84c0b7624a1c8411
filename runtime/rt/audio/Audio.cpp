/*
 * Keeps the one audio backend that the program plays through and chooses it at start-up.
 * instance() reaches a working object from the first call, because a backend that plays nothing
 * stands in until install() replaces it.
 */
#include "rt/audio/Audio.h"

#include <cmath>

#include "rt/audio/MixerAudio.h"
#include "rt/audio/SilentAudio.h"
#include "rt/audio/SoundPackage.h"
#include "rt/core/Trace.h"

namespace rt {
namespace {
// Until a real backend is installed, nothing plays.
class NoAudio : public Audio {
public:
    SoundChannelPtr play(const std::string& id, uint32_t, double) override {
        trace("sound not available: " + id);
        return nullptr;
    }
    bool has(const std::string&) const override { return false; }
    uint32_t lengthMs(const std::string&) const override { return 0; }
};
std::shared_ptr<Audio>& current() {
    static std::shared_ptr<Audio> a = std::make_shared<NoAudio>();
    return a;
}
}  // namespace

Audio& Audio::instance() {
    return *current();
}
void Audio::install(std::shared_ptr<Audio> audio) {
    current() = audio ? std::move(audio) : std::make_shared<NoAudio>();
}

double checkedVolume(double requested, double current) {
    // NaN fails both comparisons below and would come out unchanged, so it is caught first.
    // Otherwise 1.5 gives 1 and -0.2 gives 0.
    if (std::isnan(requested)) {
        trace("sound volume NaN ignored");
        return current;
    }
    return requested < 0 ? 0 : requested > 1 ? 1 : requested;
}

std::shared_ptr<Audio> openAudio(const std::string& packageDir, bool headless) {
    SoundPackage package;
    package.load(packageDir);
    if (!headless) {
        if (auto mixer = MixerAudio::open(package)) return mixer;
        trace("audio: no sound device, sounds play silently");
    }
    // The package can be moved only here, once the mixer no longer needs it.
    return std::make_shared<SilentAudio>(std::move(package));
}

}  // namespace rt
