#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "rt/events/EventDispatcher.h"

namespace rt {

// A playing sound. Sends Event::SOUND_COMPLETE once when it has played to its
// end (on the main thread, between frames); a stopped channel sends nothing.
class SoundChannel : public EventDispatcher {
public:
    virtual void stop() = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double v) = 0;  // 0..1, takes effect at once
    virtual bool playing() const = 0;
    virtual const std::string& soundId() const = 0;
};
using SoundChannelPtr = std::shared_ptr<SoundChannel>;

// Sounds by id from the loaded "sound" package.
class Audio {
public:
    virtual ~Audio() = default;
    // Null when the sound cannot start (unknown id: traced). Completion never
    // arrives inside this call, even for a sound of length 0.
    virtual SoundChannelPtr play(const std::string& id, uint32_t startMs = 0, double volume = 1) = 0;
    virtual bool has(const std::string& id) const = 0;
    // Length of a sound in ms (0 when unknown).
    virtual uint32_t lengthMs(const std::string& id) const = 0;
    // Delivers the completions that are due; backends that time sounds on the
    // millisecond clock do their work here.
    virtual void poll() {}

    static Audio& instance();
    static void install(std::shared_ptr<Audio> audio);
    // Called once per frame, in the step that delivers asynchronous results.
    static void update() { instance().poll(); }
};

// Clamps a requested volume to 0..1; NaN (traced) keeps `current`.
double checkedVolume(double requested, double current);

// The start-up choice of backend for the package in packageDir (its
// index.json): SDL2_mixer when a device opens, else (and always when
// headless) the silent backend that still completes each sound on time.
std::shared_ptr<Audio> openAudio(const std::string& packageDir, bool headless);

}  // namespace rt
