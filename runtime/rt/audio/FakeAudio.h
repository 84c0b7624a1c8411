#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "rt/audio/Audio.h"
#include "rt/audio/TimedSounds.h"

namespace rt {

// The test mixer: each id has a duration, a sound completes after that much
// clock time (delivered by poll(), i.e. Audio::update()), and every play is
// recorded. failPlays makes every play return null, as a mixer out of
// channels would.
class FakeAudio : public Audio {
public:
    struct Play {
        std::string id;
        uint32_t startMs = 0;
        double volume = 1;                  // at the start
        std::vector<double> volumeChanges;  // each later setVolume, in order
        uint32_t atMs = 0;                  // clock reading of the play
        bool started = false;               // false: unknown id or failing plays
        bool stopped = false;
        bool completed = false;
    };

    void setDuration(const std::string& id, uint32_t ms) { durations_[id] = ms; }
    // Makes every id known with this duration unless set one by one.
    void setFallbackDuration(std::optional<uint32_t> ms) { fallback_ = ms; }
    void setFailPlays(bool fail) { fail_ = fail; }

    const std::vector<Play>& plays() const { return *plays_; }
    void clearPlays() { plays_ = std::make_shared<std::vector<Play>>(); }
    size_t pending() const { return sounds_.pending(); }

    SoundChannelPtr play(const std::string& id, uint32_t startMs = 0, double volume = 1) override;
    bool has(const std::string& id) const override { return duration(id).has_value(); }
    uint32_t lengthMs(const std::string& id) const override { return duration(id).value_or(0); }
    void poll() override { sounds_.poll(); }

private:
    std::optional<uint32_t> duration(const std::string& id) const;

    std::map<std::string, uint32_t> durations_;
    std::optional<uint32_t> fallback_;
    bool fail_ = false;
    std::shared_ptr<std::vector<Play>> plays_ = std::make_shared<std::vector<Play>>();
    TimedSounds sounds_;
};

}  // namespace rt
