/*
 * Hands each package sound to a timer with its recorded length and plays nothing; an unknown id
 * gives a trace and a null channel.
 */
#include "rt/audio/SilentAudio.h"

#include "rt/core/Trace.h"

namespace rt {

SoundChannelPtr SilentAudio::play(const std::string& id, uint32_t startMs, double volume) {
    const auto* e = package_.find(id);
    if (!e) {
        trace("sound: unknown id " + id);
        return nullptr;
    }
    return sounds_.start(id, e->lengthMs, startMs, volume);
}

uint32_t SilentAudio::lengthMs(const std::string& id) const {
    const auto* e = package_.find(id);
    return e ? e->lengthMs : 0;
}

}  // namespace rt
