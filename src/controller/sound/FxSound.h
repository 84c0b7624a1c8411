#pragma once
#include <cstdint>
#include <string>

#include "controller/sound/SoundCallback.h"
#include "rt/audio/Audio.h"
#include "rt/core/Object.h"

namespace controller::sound {

class SoundCtrller;

// One effect: plays `loop` times (0: endlessly) from `startOffset`, then runs
// its callback and reports completion to its owner, the sound service.
class FxSound : public rt::Object {
public:
    // Plays at once at the owner's effect volume in force.
    FxSound(SoundCtrller& owner, std::string id, int loop = 1, SoundCallback callback = {}, int group = 0,
            uint32_t startOffset = 0);
    ~FxSound() override;

    // Both stop at once, without the callback and without reporting.
    void stop();
    void destroy();
    // Applies the effect volume in force to the playing sound.
    void update();

    const std::string& sound_id() const { return soundId_; }
    int loop() const { return loop_; }
    int count() const { return count_; }
    int groupId() const { return groupId_; }
    uint32_t startOffset() const { return startOffset_; }
    const rt::SoundChannelPtr& channel() const { return channel_; }
    bool stopped() const { return stopped_; }

private:
    void playOnce();
    void onPlayEnded(rt::SoundChannel* ended);

    SoundCtrller& owner_;  // lives for the run
    std::string soundId_;
    int loop_;
    int count_ = 0;
    SoundCallback callback_;
    int groupId_;
    uint32_t startOffset_;
    rt::SoundChannelPtr channel_;
    bool stopped_ = false;
};

}  // namespace controller::sound
