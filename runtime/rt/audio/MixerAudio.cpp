/*
 * Plays package sounds on SDL_mixer channels and turns the mixer's end-of-channel reports into
 * completion events on the main thread. A play takes a free slot, stamps it with a new serial and
 * starts the channel; the mixer's callback posts slot and serial to the main queue, where the slot
 * is freed and the event dispatched. Slot and serial together name one play, so late reports and
 * old channel objects cannot touch a newer sound. Sounds that cannot be loaded go to the silent
 * timer instead.
 */
#include "rt/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"

namespace rt {
namespace {
constexpr uintmax_t kMaxWavBytes = 64u << 20;

// Shared with the mixer thread: which play each mixer channel belongs to.
// A serial is set before its channel starts and not changed until the main
// thread has handled that play's end, so the mixer thread reads a stable value.
std::array<std::atomic<uint64_t>, MixerAudio::kChannels> g_serial{};
// Counts on across mixer instances, so a report still queued from a closed mixer matches no play
// of the next one.
std::atomic<uint64_t> g_nextSerial{0};
// Main thread only.
MixerAudio* g_live = nullptr;

void SDLCALL onChannelFinished(int c) {
    // Mixer thread (or inside Mix_HaltChannel): only post, never dispatch.
    if (c < 0 || c >= MixerAudio::kChannels) return;
    uint64_t serial = g_serial[c].load();
    MainQueue::post([c, serial] {
        // Tested when the task runs, not when it is posted, because the mixer may have been
        // destroyed in between.
        if (g_live) g_live->finished(c, serial);
    });
}
}  // namespace

class MixerChannel : public SoundChannel {
public:
    MixerChannel(std::string id, double volume, int slot, uint64_t serial)
        : id_(std::move(id)), volume_(volume), slot_(slot), serial_(serial) {}

    void stop() override {
        if (!playing_) return;
        // Cleared before the halt, so that finish() later returns false and a stopped sound sends
        // no completion event.
        playing_ = false;
        if (g_live) g_live->stopSlot(slot_, serial_);
    }
    double volume() const override { return volume_; }
    void setVolume(double v) override {
        volume_ = checkedVolume(v, volume_);
        if (playing_ && g_live) g_live->setSlotVolume(slot_, serial_, volume_);
    }
    bool playing() const override { return playing_; }
    const std::string& soundId() const override { return id_; }

    // Tells whether the sound was still playing and ends it in the same step, so it returns true
    // at most once.
    bool finish() {
        bool was = playing_;
        playing_ = false;
        return was;
    }

private:
    std::string id_;
    double volume_;
    int slot_;
    uint64_t serial_;
    bool playing_ = true;
};

std::shared_ptr<MixerAudio> MixerAudio::open(const SoundPackage& package) {
    if (g_live) {
        trace("audio: the mixer is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("audio: SDL audio unavailable: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        trace(std::string("audio: cannot open the sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_shared<MixerAudio>(package, Token{});
}

MixerAudio::MixerAudio(const SoundPackage& package, Token) : package_(package), slots_(kChannels) {
    Mix_AllocateChannels(kChannels);
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    // Bytes of one sample across all output channels: stereo at 16 bits gives 2 * 16 / 8 = 4. The
    // values are queried because the device may have been opened with others than those asked for.
    frameBytes_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    g_live = this;
    Mix_ChannelFinished(onChannelFinished);
}

MixerAudio::~MixerAudio() {
    // The order matters: with the callback gone the halt posts nothing, and once the channels are
    // halted the mixer no longer reads the chunks freed below. Channel objects that callers still
    // hold are marked finished without an event.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    g_live = nullptr;
    for (auto& s : slots_) {
        if (s.channel) s.channel->finish();
        if (s.view) Mix_FreeChunk(s.view);
    }
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

uint32_t MixerAudio::lengthMs(const std::string& id) const {
    const auto* e = package_.find(id);
    return e ? e->lengthMs : 0;
}

// The id must be in the package, since the lookup result is used unchecked. A file is tried once:
// success is cached in chunks_, failure in broken_.
Mix_Chunk* MixerAudio::chunk(const std::string& id) {
    if (broken_.count(id)) return nullptr;
    auto it = chunks_.find(id);
    if (it != chunks_.end()) return it->second;
    const std::string& path = package_.find(id)->path;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    Mix_Chunk* c = nullptr;
    if (ec) {
        trace("sound " + id + ": cannot read " + path + ", it plays silently");
    } else if (size > kMaxWavBytes) {
        trace("sound " + id + ": " + path + " is too large, it plays silently");
    } else {
        // Closed here, not by the loader: it leaks the stream when decoding fails.
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) {
            c = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!c) trace("sound " + id + ": cannot decode " + path + " (" + Mix_GetError() + "), it plays silently");
    }
    if (!c) {
        broken_.insert(id);
        return nullptr;
    }
    chunks_[id] = c;
    return c;
}

SoundChannelPtr MixerAudio::play(const std::string& id, uint32_t startMs, double volume) {
    const auto* entry = package_.find(id);
    if (!entry) {
        trace("sound: unknown id " + id);
        return nullptr;
    }
    volume = checkedVolume(volume, 1);
    Mix_Chunk* whole = chunk(id);
    if (!whole) return silent_.start(id, entry->lengthMs, startMs, volume);

    // Divides before multiplying by the frame size, so the offset falls on a whole frame: 1500 ms
    // at 44100 Hz with 4-byte frames is 66150 frames, or 264600 bytes.
    uint64_t skip = static_cast<uint64_t>(startMs) * static_cast<uint64_t>(frequency_) / 1000 * frameBytes_;
    if (skip >= whole->alen) return silent_.start(id, 0, 0, volume);  // started past its end: ends at once

    int slot = -1;
    for (int i = 0; i < kChannels; ++i) {
        if (!slots_[i].busy) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        trace("sound: no free channel for " + id);
        return nullptr;
    }
    Mix_Chunk* view = nullptr;
    if (skip > 0) {
        // The view borrows the tail of the cached chunk's buffer and copies no samples, so the
        // whole chunk must outlive it; chunks_ keeps it until the destructor.
        view = Mix_QuickLoad_RAW(whole->abuf + skip, static_cast<Uint32>(whole->alen - skip));
        if (!view) {
            trace("sound " + id + ": cannot start at " + std::to_string(startMs) + " ms: " + Mix_GetError());
            return nullptr;
        }
    }
    Slot& s = slots_[slot];
    uint64_t serial = ++g_nextSerial;
    // The slot and serial are filled in before the channel starts, because a very short sound can
    // end on the mixer thread before Mix_PlayChannel returns.
    g_serial[slot].store(serial);
    s.busy = true;
    s.serial = serial;
    s.view = view;
    s.channel = std::make_shared<MixerChannel>(id, volume, slot, serial);
    Mix_Volume(slot, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(slot, view ? view : whole, 0) < 0) {
        trace("sound " + id + ": cannot start: " + Mix_GetError());
        if (view) Mix_FreeChunk(view);
        s = Slot{};
        return nullptr;
    }
    return s.channel;
}

void MixerAudio::finished(int slot, uint64_t serial) {
    if (slot < 0 || slot >= kChannels) return;
    Slot& s = slots_[slot];
    if (!s.busy || s.serial != serial) return;  // a stale report of an earlier play
    // The slot is freed before the dispatch, so a listener can start its next sound in it. The
    // local pointer keeps the channel alive during the event even if the caller dropped it.
    auto channel = std::move(s.channel);
    if (s.view) Mix_FreeChunk(s.view);
    s = Slot{};
    if (channel && channel->finish()) {
        Event e(Event::SOUND_COMPLETE);
        channel->dispatchEvent(e);
    }
}

void MixerAudio::stopSlot(int slot, uint64_t serial) {
    // The slot stays busy until the mixer's report of the halt comes back.
    if (slot >= 0 && slot < kChannels && slots_[slot].busy && slots_[slot].serial == serial) Mix_HaltChannel(slot);
}

void MixerAudio::setSlotVolume(int slot, uint64_t serial, double volume) {
    if (slot >= 0 && slot < kChannels && slots_[slot].busy && slots_[slot].serial == serial)
        Mix_Volume(slot, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace rt
