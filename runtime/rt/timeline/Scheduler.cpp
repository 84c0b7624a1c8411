#include "rt/timeline/Scheduler.h"

#include <algorithm>
#include <vector>

#include "rt/timeline/MovieClip.h"

namespace rt {
namespace {

struct Enrolled {
    Weak<MovieClip> clip;
    uint64_t serial;
};

struct Pending {
    Weak<MovieClip> clip;
    int frame;
    uint64_t arrival;
};

struct State {
    std::vector<Enrolled> clips;   // construction order
    std::vector<Pending> pending;  // frames entered in step 2, advance order
    uint64_t serial = 0;
    uint64_t frame = 0;
    uint64_t frameStartSerial = 0;
    bool begun = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

uint64_t Scheduler::enroll(MovieClip* clip) {
    State& s = state();
    s.clips.push_back({Weak<MovieClip>(clip), ++s.serial});
    return s.serial;
}

void Scheduler::beginFrame() {
    State& s = state();
    s.frameStartSerial = s.serial;
    s.begun = true;
}

void Scheduler::advancePlayheads() {
    State& s = state();
    const uint64_t existedBefore = s.begun ? s.frameStartSerial : s.serial;
    s.begun = false;
    const uint64_t frame = ++s.frame;
    std::erase_if(s.clips, [](const Enrolled& e) { return e.clip.expired(); });
    s.pending.clear();
    // Clips built during the walk are not in it; they first advance next frame.
    std::vector<Enrolled> snapshot;
    snapshot.reserve(s.clips.size());
    for (auto& e : s.clips)
        if (e.serial <= existedBefore) snapshot.push_back(e);
    for (auto& e : snapshot) {
        MovieClip* clip = e.clip.get();
        if (!clip) continue;  // freed by an earlier step of the walk
        auto pin = clip->keepAlive();
        if (clip->retired_ || !clip->playing_ || clip->totalFrames_ < 2 || clip->advancedFrame_ == frame) continue;
        clip->advancedFrame_ = frame;
        int entered = 0;
        uint64_t arrival = 0;
        if (clip->advance(entered, arrival)) s.pending.push_back({e.clip, entered, arrival});
    }
}

void Scheduler::runFrameActions() {
    State& s = state();
    std::vector<Pending> list;
    list.swap(s.pending);
    for (auto& p : list) {
        MovieClip* clip = p.clip.get();
        if (!clip) continue;
        auto pin = clip->keepAlive();
        // Only for clips still on the frame they entered, in that same arrival.
        if (clip->retired_ || clip->currentFrame_ != p.frame || clip->arrival_ != p.arrival ||
            clip->skipArrival_ == p.arrival)
            continue;
        clip->runScript(p.frame);
    }
}

}  // namespace rt
