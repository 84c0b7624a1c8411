#pragma once
#include <cstdint>
#include <string>

#include "controller/sound/SoundCallback.h"

namespace controller::sound {

// One request to play an effect, kept while it waits in the exclusive queue.
struct FxRequest {
    static constexpr int GROUP_EXCLUSIVE = 0;
    static constexpr int GROUP_PARALLEL = 1;

    std::string sound_id;
    int loop = 1;  // number of plays, 0 for endless
    SoundCallback onComplete;
    SoundCallback onStart;
    int group = GROUP_PARALLEL;
    uint32_t startOffset = 0;
    std::string id;  // the key of a keyed play; empty: keyed by sound_id
};

}  // namespace controller::sound
