#pragma once
#include "rt/audio/Audio.h"
#include "rt/audio/SoundPackage.h"
#include "rt/audio/TimedSounds.h"

namespace rt {

// Plays nothing but completes each sound of the package after its length on
// the millisecond clock, so callers that loop on completion keep going on
// machines without sound and in headless runs.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(SoundPackage package) : package_(std::move(package)) {}

    SoundChannelPtr play(const std::string& id, uint32_t startMs = 0, double volume = 1) override;
    bool has(const std::string& id) const override { return package_.find(id) != nullptr; }
    uint32_t lengthMs(const std::string& id) const override;
    void poll() override { sounds_.poll(); }

private:
    SoundPackage package_;
    TimedSounds sounds_;
};

}  // namespace rt
