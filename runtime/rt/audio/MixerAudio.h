#pragma once
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "rt/audio/Audio.h"
#include "rt/audio/SoundPackage.h"
#include "rt/audio/TimedSounds.h"

struct Mix_Chunk;

namespace rt {

class MixerChannel;

// Sounds through SDL2_mixer: one mixer channel per playing sound (64 of
// them), WAVs loaded on first use. The mixer reports a finished channel on
// its own thread; that report is posted to the main queue and the completion
// is dispatched there. Only one can be open at a time.
class MixerAudio : public Audio {
public:
    static constexpr int kChannels = 64;

    // Null (with a trace) when no audio device opens.
    static std::shared_ptr<MixerAudio> open(const SoundPackage& package);
    ~MixerAudio() override;

    SoundChannelPtr play(const std::string& id, uint32_t startMs = 0, double volume = 1) override;
    bool has(const std::string& id) const override { return package_.find(id) != nullptr; }
    uint32_t lengthMs(const std::string& id) const override;
    void poll() override { silent_.poll(); }

    // Main-thread side of the mixer's report (also used by the channels).
    void finished(int slot, uint64_t serial);
    void stopSlot(int slot, uint64_t serial);
    void setSlotVolume(int slot, uint64_t serial, double volume);

private:
    struct Token {};

public:
    MixerAudio(const SoundPackage& package, Token);  // through open()

private:
    Mix_Chunk* chunk(const std::string& id);

    struct Slot {
        bool busy = false;
        uint64_t serial = 0;
        std::shared_ptr<MixerChannel> channel;
        Mix_Chunk* view = nullptr;  // the tail of a chunk when started at an offset
    };

    SoundPackage package_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> broken_;  // ids whose file could not be read: they play silently
    std::vector<Slot> slots_;
    TimedSounds silent_;
    int frequency_ = 0;
    int frameBytes_ = 0;
};

}  // namespace rt
