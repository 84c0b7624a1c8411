#pragma once
// The item fixture with the game's sounds going to a fake audio back end.
#include <memory>
#include <string>

#include "ItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/audio/Audio.h"
#include "rt/audio/FakeAudio.h"

namespace testbed {

class SoundItemFixture : public ItemFixture {
protected:
    SoundItemFixture() { rt::Audio::install(audio); }
    ~SoundItemFixture() override {
        stage.removeChildren();
        controller::sound::SoundCtrller::getInstance().stopAllFxs();
        rt::Audio::install(nullptr);
    }

    // How many times the sound id was played.
    int plays(const std::string& id) const {
        int n = 0;
        for (auto& p : audio->plays()) n += p.id == id;
        return n;
    }
    // The same, counting only the plays that started (a known id, no failure).
    int startedPlays(const std::string& id) const {
        int n = 0;
        for (auto& p : audio->plays()) n += p.id == id && p.started;
        return n;
    }

    std::shared_ptr<rt::FakeAudio> audio = std::make_shared<rt::FakeAudio>();
};

}  // namespace testbed
