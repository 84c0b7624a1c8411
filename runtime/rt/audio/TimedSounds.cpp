/*
 * Plays sounds on the clock alone: start() works out the reading at which a sound ends, and each
 * poll() completes the channels that have reached theirs. A channel leaves the playing state once,
 * through stop() or finish(), and whichever comes second does nothing. A stopped channel stays in
 * the pending list until the next poll() drops it.
 */
#include "rt/audio/TimedSounds.h"

#include <algorithm>

#include "rt/time/Clock.h"

namespace rt {

TimedChannel::TimedChannel(std::string id, double volume, uint32_t endMs, Observer observer)
    : id_(std::move(id)), volume_(checkedVolume(volume, 1)), endMs_(endMs), observer_(std::move(observer)) {}

void TimedChannel::stop() {
    if (!playing_) return;
    // Cleared before the observer runs, so a stop() made from inside it returns at once instead of
    // reporting again.
    playing_ = false;
    if (observer_) observer_(Change::Stop, volume_);
}

void TimedChannel::setVolume(double v) {
    volume_ = checkedVolume(v, volume_);
    if (observer_) observer_(Change::Volume, volume_);
}

bool TimedChannel::finish() {
    if (!playing_) return false;
    playing_ = false;
    if (observer_) observer_(Change::Complete, volume_);
    return true;
}

std::shared_ptr<TimedChannel> TimedSounds::start(const std::string& id, uint32_t lengthMs, uint32_t startMs,
                                                 double volume, TimedChannel::Observer observer) {
    // 1000 ms started at 400 leaves 600; a start at or past the end leaves 0, so the sound is due
    // at the next poll.
    uint32_t left = startMs < lengthMs ? lengthMs - startMs : 0;
    auto ch = std::make_shared<TimedChannel>(id, volume, nowMs() + left, std::move(observer));
    pending_.push_back(ch);
    return ch;
}

void TimedSounds::poll() {
    uint32_t now = nowMs();
    // Signed difference so the comparison survives the clock wrapping.
    auto due = [now](const std::shared_ptr<TimedChannel>& c) { return static_cast<int32_t>(now - c->endMs()) >= 0; };
    std::vector<std::shared_ptr<TimedChannel>> ready;
    std::vector<std::shared_ptr<TimedChannel>> waiting;
    for (auto& c : pending_) {
        if (!c->playing()) continue;  // stopped: dropped without a word
        (due(c) ? ready : waiting).push_back(c);
    }
    pending_.swap(waiting);
    // Sorting by distance from now keeps the order right across a clock wrap; equal ends keep the
    // order they were started in.
    std::stable_sort(ready.begin(), ready.end(), [now](const auto& a, const auto& b) {
        return static_cast<int32_t>(a->endMs() - now) < static_cast<int32_t>(b->endMs() - now);
    });
    // Sounds started by these handlers join pending_ and wait for the next poll.
    for (auto& c : ready) {
        if (!c->finish()) continue;  // stopped by an earlier handler
        Event e(Event::SOUND_COMPLETE);
        c->dispatchEvent(e);
    }
}

}  // namespace rt
