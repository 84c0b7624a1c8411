/*
 * Keeps a record of each play request and runs the accepted ones as timed sounds of a set length.
 * The record is written first, and a callback given to the timed sound later adds volume changes,
 * stop or completion to it.
 */
#include "rt/audio/FakeAudio.h"

#include "rt/core/Trace.h"
#include "rt/time/Clock.h"

namespace rt {

std::optional<uint32_t> FakeAudio::duration(const std::string& id) const {
    auto it = durations_.find(id);
    if (it != durations_.end()) return it->second;
    // Ids without a length of their own share the fallback; when that is empty too, play treats
    // the id as unknown.
    return fallback_;
}

SoundChannelPtr FakeAudio::play(const std::string& id, uint32_t startMs, double volume) {
    Play rec;
    rec.id = id;
    rec.startMs = startMs;
    rec.volume = checkedVolume(volume, 1);
    rec.atMs = nowMs();
    auto len = duration(id);
    if (!len)
        trace("sound: unknown id " + id);
    else if (fail_)
        trace("sound: could not start " + id);
    // This tests whether a length exists, not its value, so a sound of length 0 still starts.
    rec.started = len && !fail_;
    // Refused requests are recorded as well, with started false.
    plays_->push_back(rec);
    if (!rec.started) return nullptr;

    // The record is found by index in the list it was written to; a cleared
    // list is simply no longer written.
    std::weak_ptr<std::vector<Play>> list = plays_;
    size_t index = plays_->size() - 1;
    return sounds_.start(id, *len, startMs, volume, [list, index](TimedChannel::Change c, double v) {
        auto l = list.lock();
        if (!l || index >= l->size()) return;
        Play& p = (*l)[index];
        switch (c) {
            case TimedChannel::Change::Volume:
                p.volumeChanges.push_back(v);
                break;
            case TimedChannel::Change::Stop:
                p.stopped = true;
                break;
            case TimedChannel::Change::Complete:
                p.completed = true;
                break;
        }
    });
}

}  // namespace rt
