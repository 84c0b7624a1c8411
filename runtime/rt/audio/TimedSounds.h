#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio/Audio.h"

namespace rt {

// A channel that "plays" on the millisecond clock: it ends at a fixed clock
// reading. Used where no mixer plays the sound (no device, unreadable file,
// tests).
class TimedChannel : public SoundChannel {
public:
    // Told of each volume change (with the new volume), a stop and the completion.
    enum class Change { Volume, Stop, Complete };
    using Observer = std::function<void(Change, double volume)>;

    TimedChannel(std::string id, double volume, uint32_t endMs, Observer observer);

    void stop() override;
    double volume() const override { return volume_; }
    void setVolume(double v) override;
    bool playing() const override { return playing_; }
    const std::string& soundId() const override { return id_; }

    uint32_t endMs() const { return endMs_; }
    // Marks the end; false when it was already stopped.
    bool finish();

private:
    std::string id_;
    double volume_;
    uint32_t endMs_;
    bool playing_ = true;
    Observer observer_;
};

// The channels playing on the clock, completed by poll() once their end is
// reached, in order of their ends.
class TimedSounds {
public:
    std::shared_ptr<TimedChannel> start(const std::string& id, uint32_t lengthMs, uint32_t startMs, double volume,
                                        TimedChannel::Observer observer = {});
    void poll();
    size_t pending() const { return pending_.size(); }

private:
    std::vector<std::shared_ptr<TimedChannel>> pending_;
};

}  // namespace rt
