#pragma once
#include <string>

#include "rt/audio/Audio.h"
#include "rt/core/Object.h"

namespace controller::sound {

// The music player: one music at a time, replayed from its start each time
// it ends for as long as it stays current.
class BgSound : public rt::Object {
public:
    BgSound();
    ~BgSound() override;

    // Asking again for the current music never restarts it. An empty id
    // stops the music and leaves none current.
    void changeSound(const std::string& id);
    // Applies the music volume in force to the playing music.
    void update();

    const std::string& sound_id() const { return soundId_; }
    const rt::SoundChannelPtr& channel() const { return channel_; }

private:
    void playFromStart();
    void stopChannel();

    std::string soundId_;
    rt::SoundChannelPtr channel_;
};

}  // namespace controller::sound
