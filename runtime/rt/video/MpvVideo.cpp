/*
 * Plays media through libmpv and turns its events and frames into stream reports and surface
 * pictures. Commands such as startPlay and startSeek go straight to libmpv; its answers come back
 * when onWakeup posts a pump to the main queue, which drains events into handleEvent. A separate
 * thread runs renderLoop, draws frames into bitmaps and posts them to presentPicture. loaded_ and
 * currentEntry_ tell the current media's events and pictures from those of media already stopped
 * or replaced. A stream whose set-up fails stays constructed but not usable, and its methods check
 * for that.
 */
#include "rt/video/MpvVideo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/video/MpvLibrary.h"

namespace rt {
namespace {

// Options set before libmpv starts. A "must" option that libmpv refuses
// leaves the stream unusable rather than less locked down.
struct Option {
    const char* name;
    const char* value;
    bool must;
};

// Applied before initialize. Two entries shape the code below: vo=libmpv sends frames to the
// render context instead of a window, and keep-open=yes holds a file at its end, so the end shows
// up as the eof-reached property.
constexpr Option kOptions[] = {
    {"config", "no", true},
    {"load-scripts", "no", true},
    {"ytdl", "no", true},
    {"osc", "no", false},
    {"load-stats-overlay", "no", false},
    {"load-osd-console", "no", false},
    {"load-auto-profiles", "no", false},
    {"input-default-bindings", "no", false},
    {"input-vo-keyboard", "no", false},
    {"input-terminal", "no", false},
    {"terminal", "no", false},
    {"resume-playback", "no", true},
    {"save-position-on-quit", "no", true},
    {"access-references", "no", true},
    {"ordered-chapters", "no", true},
    {"load-unsafe-playlists", "no", true},
    {"prefetch-playlist", "no", false},
    {"sub-auto", "no", true},
    {"audio-file-auto", "no", true},
    {"cover-art-auto", "no", false},
    {"sid", "no", false},
    {"demuxer", "lavf", true},
    {"demuxer-lavf-format", "mp4", true},
    {"stream-lavf-o", "protocol_whitelist=[http,https,tls,tcp]", true},
    {"tls-verify", "yes", true},
    {"cache", "yes", false},
    {"demuxer-max-bytes", "64MiB", false},
    {"demuxer-max-back-bytes", "32MiB", false},
    {"vo", "libmpv", true},
    {"hwdec", "no", false},
    {"keep-open", "yes", true},
    {"idle", "yes", true},
    {"video-timing-offset", "0", false},
    {"osd-level", "0", false},
};

// Tried in order; the first that is a regular file becomes tls-ca-file. When neither is, the
// option is left as libmpv has it.
const char* kCaFiles[] = {"/etc/ssl/certs/ca-certificates.crt", "/etc/pki/tls/certs/ca-bundle.crt"};

// Reached only through a stream made with the library loaded.
const MpvLibrary& lib() {
    // get returns null when loading failed, so callers must first have checked get itself, usable,
    // or a handle that libmpv gave out.
    return *MpvLibrary::get();
}

// Passed to observe_property and handed back in reply_userdata, which is how handleEvent tells the
// properties apart.
enum Observed : uint64_t { kTimePos = 1, kPausedForCache, kEofReached };

}  // namespace

// The state that libmpv's callbacks and the render thread reach through a plain pointer, so it
// must outlive both; the stream's destructor ends them before core_ goes.
struct MpvVideoStream::Core {
    mpv_handle* mpv = nullptr;
    mpv_render_context* render = nullptr;
    bool usable = false;

    // Wake-ups from libmpv's threads become one pump on the main queue.
    std::weak_ptr<void> life;
    MpvVideoStream* owner = nullptr;
    std::atomic<bool> pumpQueued{false};

    // The render thread: renders a picture when libmpv has a new frame or
    // the surface's size changed.
    std::thread renderer;
    // Guards quit, frameDue, redraw, width and height. The render thread sleeps on cv until one of
    // the three flags is set.
    std::mutex m;
    std::condition_variable cv;
    bool quit = false;
    bool frameDue = false;
    bool redraw = false;
    int width = 0, height = 0;

    static void onWakeup(void* p) {
        auto* c = static_cast<Core*>(p);
        // Wake-ups that come before the pump runs share one post: the first exchange returns false
        // and posts, later ones return true and leave.
        if (c->pumpQueued.exchange(true)) return;
        std::weak_ptr<void> life = c->life;
        MpvVideoStream* owner = c->owner;
        MainQueue::post([life, owner] {
            if (life.expired()) return;
            // Cleared before the drain, so a wake-up during pump can post another. Cleared
            // afterwards, that wake-up would be swallowed and its event could sit unread.
            owner->core_->pumpQueued = false;
            owner->pump();
        });
    }

    static void onRenderUpdate(void* p) {
        auto* c = static_cast<Core*>(p);
        {
            // libmpv forbids calls to its API from this callback, so it only leaves a flag. Taking
            // the mutex keeps the notify from falling between the render thread's check of the
            // flags and its sleep.
            std::lock_guard<std::mutex> lock(c->m);
            c->frameDue = true;
        }
        c->cv.notify_one();
    }

    void renderLoop() {
        for (;;) {
            int w, h;
            bool force;
            {
                std::unique_lock<std::mutex> lock(m);
                cv.wait(lock, [this] { return quit || frameDue || redraw; });
                if (quit) return;
                // Flags and size are taken together under the lock, and rendering happens outside
                // it. A change that arrives meanwhile sets its flag again and gives another round.
                frameDue = false;
                force = redraw;
                redraw = false;
                w = width;
                h = height;
            }
            uint64_t flags = lib().render_context_update(render);
            // A wake-up need not mean a new frame. Without one, only a redraw request goes on, and
            // that renders the current frame again at the new size.
            if (!(flags & MPV_RENDER_UPDATE_FRAME) && !force) continue;
            if (!BitmapData::sizeAllowed(w, h)) {
                // There is no bitmap for a refused size, but the frame is still taken from libmpv,
                // whose video output would otherwise wait for it to be rendered.
                int skip = 1;
                mpv_render_param params[] = {{MPV_RENDER_PARAM_SKIP_RENDERING, &skip}, {MPV_RENDER_PARAM_INVALID, nullptr}};
                lib().render_context_render(render, params);
                continue;
            }
            auto picture = std::make_shared<BitmapData>(w, h);
            int size[2] = {w, h};
            size_t stride = size_t(w) * 4;
            // Cairo's ARGB32 is B, G, R, A in memory; the fourth byte is
            // made opaque below.
            char format[] = "bgr0";
            mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                         {MPV_RENDER_PARAM_SW_FORMAT, format},
                                         {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                         {MPV_RENDER_PARAM_SW_POINTER, picture->pixels()},
                                         {MPV_RENDER_PARAM_INVALID, nullptr}};
            if (lib().render_context_render(render, params) < 0) continue;
            uint32_t* px = picture->pixels();
            // The format carries no alpha, so it is set here: 0x00336699 becomes 0xFF336699.
            for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i) px[i] |= 0xFF000000u;
            std::weak_ptr<void> alive = life;
            MpvVideoStream* o = owner;
            // The surface is touched on the main queue, not on this thread. The lambda shares
            // ownership of the picture, and the next round allocates a new one, so a posted bitmap
            // is not drawn over.
            MainQueue::post([alive, o, picture] {
                if (!alive.expired()) o->presentPicture(picture);
            });
        }
    }
};

void MpvVideoService::prepare() {
    // Loads the library ahead of the first stream without blocking the caller. A stream created
    // meanwhile waits inside MpvLibrary::get, whose static is initialized once, for the same load
    // to finish.
    static std::once_flag started;
    std::call_once(started, [] { std::thread([] { MpvLibrary::get(); }).detach(); });
}

VideoStreamPtr MpvVideoService::createStream() {
    return std::make_shared<MpvVideoStream>(audio_, networkTimeout_);
}

MpvVideoStream::MpvVideoStream(MpvVideoService::Audio audio, int networkTimeout) : core_(std::make_unique<Core>()) {
    Core& c = *core_;
    // life and owner are read on libmpv's threads and the render thread, so they are set before
    // any callback or thread exists.
    c.life = lifeToken();
    c.owner = this;
    if (!MpvLibrary::get()) return;  // traced once; video is off
    c.mpv = lib().create();
    if (!c.mpv) {
        trace("[MpvVideoStream] libmpv could not be created");
        return;
    }
    bool ok = true;
    auto set = [&](const char* name, const char* value, bool must) {
        int err = lib().set_option_string(c.mpv, name, value);
        if (err < 0) {
            trace(std::string("[MpvVideoStream] option ") + name + "=" + value + ": " + lib().error_string(err));
            if (must) ok = false;
        }
    };
    for (const Option& o : kOptions) set(o.name, o.value, o.must);
    set("network-timeout", std::to_string(std::max(1, networkTimeout)).c_str(), true);
    set("ao", audio == MpvVideoService::Audio::Null ? "null" : "pulse,alsa,sdl,null", true);
    for (const char* ca : kCaFiles) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(ca, ec)) {
            set("tls-ca-file", ca, true);
            break;
        }
    }
    // On this and the later failure the handle stays in c.mpv for the destructor to destroy, and
    // usable stays false.
    if (!ok || lib().initialize(c.mpv) < 0) {
        trace("[MpvVideoStream] libmpv refused its locked-down set-up; video is off");
        return;
    }
    lib().request_log_messages(c.mpv, "warn");
    lib().observe_property(c.mpv, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    lib().observe_property(c.mpv, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
    lib().observe_property(c.mpv, kEofReached, "eof-reached", MPV_FORMAT_FLAG);

    char api[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, api}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (lib().render_context_create(&c.render, c.mpv, params) < 0) {
        trace("[MpvVideoStream] libmpv's software renderer is missing; video is off");
        c.render = nullptr;
        return;
    }
    // The callbacks need the finished render context and handle. An update that comes before the
    // thread starts is not lost, since frameDue stays set until renderLoop reads it.
    lib().render_context_set_update_callback(c.render, &Core::onRenderUpdate, &c);
    lib().set_wakeup_callback(c.mpv, &Core::onWakeup, &c);
    c.renderer = std::thread([&c] { c.renderLoop(); });
    c.usable = true;
    // Must follow usable = true, because bufferTimeChanged returns at once on an unusable stream.
    bufferTimeChanged();
}

MpvVideoStream::~MpvVideoStream() {
    Core& c = *core_;
    // The order matters: the render thread uses the context, so it is joined first, and libmpv
    // requires the context to be freed before its handle is destroyed.
    if (c.renderer.joinable()) {
        {
            std::lock_guard<std::mutex> lock(c.m);
            c.quit = true;
        }
        c.cv.notify_one();
        c.renderer.join();
    }
    if (c.render) lib().render_context_free(c.render);
    if (c.mpv) {
        lib().set_wakeup_callback(c.mpv, nullptr, nullptr);
        lib().terminate_destroy(c.mpv);
    }
}

bool MpvVideoStream::usable() const {
    return core_->usable;
}

void MpvVideoStream::startPlay(const std::string& url) {
    // Forgetting the old media first makes its queued pictures and late events fail the loaded_
    // and currentEntry_ checks.
    time_ = 0;
    loaded_ = false;
    bufferEmpty_ = false;
    currentEntry_ = 0;
    if (!core_->usable) {
        std::weak_ptr<void> life = lifeToken();
        // Posted rather than delivered here, so the caller gets the report only after startPlay
        // has returned.
        MainQueue::post([this, life] {
            if (!life.expired()) deliverNotFound("video is off");
        });
        return;
    }
    lib().set_property_string(core_->mpv, "pause", "no");
    const char* cmd[] = {"loadfile", url.c_str(), "replace", nullptr};
    if (lib().command(core_->mpv, cmd) < 0) {
        std::weak_ptr<void> life = lifeToken();
        MainQueue::post([this, life] {
            if (!life.expired()) deliverNotFound("libmpv refused the address");
        });
        return;
    }
    // Counts accepted loads only; a refused one brings no start event to count it down again.
    ++pendingStarts_;
}

void MpvVideoStream::setPaused(bool paused) {
    if (core_->usable) lib().set_property_string(core_->mpv, "pause", paused ? "yes" : "no");
}

void MpvVideoStream::startSeek(double seconds) {
    // Before MPV_EVENT_FILE_LOADED there is nothing to seek in, so the request fails at once and
    // is not kept for later.
    if (!core_->usable || !loaded_) {
        queueStatus(VideoStatus::SeekFailed, StopCause::None, "the media is not open yet");
        return;
    }
    // Six decimals: 12.5 becomes "12.500000". The exact flag asks for that position rather than a
    // nearby keyframe.
    std::string t = std::to_string(seconds);
    const char* cmd[] = {"seek", t.c_str(), "absolute+exact", nullptr};
    if (lib().command(core_->mpv, cmd) < 0) queueStatus(VideoStatus::SeekFailed, StopCause::None, "libmpv refused");
}

void MpvVideoStream::stopPlay() {
    // With the entry at 0, the end event that the stop command causes is ignored and not reported
    // as an end of the media.
    currentEntry_ = 0;
    loaded_ = false;
    time_ = 0;
    if (!core_->usable) return;
    const char* cmd[] = {"stop", nullptr};
    lib().command(core_->mpv, cmd);
}

void MpvVideoStream::surfaceChanged() {
    Core& c = *core_;
    int w = surface() ? surface()->pictureWidth() : 0;
    int h = surface() ? surface()->pictureHeight() : 0;
    {
        std::lock_guard<std::mutex> lock(c.m);
        c.width = w;
        c.height = h;
        // Before the media is loaded only the size is stored; the file-loaded event calls this
        // again to ask for the first redraw.
        c.redraw = loaded_;
    }
    c.cv.notify_one();
}

void MpvVideoStream::bufferTimeChanged() {
    if (!core_->usable) return;
    // cache-pause-wait is the number of seconds libmpv buffers before it resumes after running
    // dry.
    std::string s = std::to_string(bufferTime());
    lib().set_property_string(core_->mpv, "cache-pause-wait", s.c_str());
}

void MpvVideoStream::presentPicture(BitmapDataPtr picture) {
    // A picture may have been queued before a stop, a new startPlay or the loss of the surface; it
    // is dropped here.
    if (!loaded_ || !surface()) return;
    surface()->present(std::move(picture));
}

void MpvVideoStream::pump() {
    if (!core_->usable) return;
    for (;;) {
        // A timeout of 0 returns at once, with MPV_EVENT_NONE when the queue is empty. The event's
        // data is valid only until the next wait_event, so handleEvent must copy what it keeps.
        mpv_event* e = lib().wait_event(core_->mpv, 0);
        if (e->event_id == MPV_EVENT_NONE) break;
        handleEvent(e);
        // A handler may have closed or replaced the stream; later events
        // are sorted out by their entry.
    }
}

void MpvVideoStream::handleEvent(void* event) {
    auto* e = static_cast<mpv_event*>(event);
    switch (e->event_id) {
        case MPV_EVENT_LOG_MESSAGE: {
            auto* msg = static_cast<mpv_event_log_message*>(e->data);
            std::string text = msg->text ? msg->text : "";
            while (!text.empty() && text.back() == '\n') text.pop_back();
            trace(std::string("[mpv] ") + (msg->prefix ? msg->prefix : "") + ": " + text);
            break;
        }
        case MPV_EVENT_START_FILE: {
            auto* s = static_cast<mpv_event_start_file*>(e->data);
            // With two loads outstanding, the first start event takes the count from 2 to 1 and is
            // passed over; the second reaches 0 and its entry becomes the current one.
            if (pendingStarts_ > 0 && --pendingStarts_ == 0) currentEntry_ = s->playlist_entry_id;
            break;
        }
        case MPV_EVENT_FILE_LOADED:
            // Accepted once per media, and only when no newer load is waiting and the stream has
            // not gone idle.
            if (pendingStarts_ == 0 && currentEntry_ != 0 && !loaded_ && state() != State::Idle) {
                loaded_ = true;
                // The pause that the previous file's end left behind must
                // not hold the new one.
                setPaused(state() == State::Paused);
                sendMetaData();
                surfaceChanged();
            }
            break;
        case MPV_EVENT_SEEK:
            if (loaded_) deliverStatus(VideoStatus::SeekNotify);
            break;
        case MPV_EVENT_PLAYBACK_RESTART:
            // libmpv sends this when playback begins and again after a seek, so a successful seek
            // reports SeekNotify and then BufferFull.
            if (loaded_) deliverStatus(VideoStatus::BufferFull);
            break;
        case MPV_EVENT_END_FILE: {
            auto* end = static_cast<mpv_event_end_file*>(e->data);
            // Ends of replaced or stopped entries do not match and are dropped, as is any end
            // while no entry is current.
            if (end->playlist_entry_id != currentEntry_ || currentEntry_ == 0) break;
            if (end->reason == MPV_END_FILE_REASON_EOF) {
                deliverEnded();
            } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
                std::string why = lib().error_string(end->error);
                // An error before the file opened means the address failed; after that, the media
                // did play, so the error is traced and reported as an end.
                if (!loaded_) {
                    currentEntry_ = 0;
                    deliverNotFound(why);
                } else {
                    trace("[MpvVideoStream] playback ended early: " + why);
                    deliverEnded();
                }
            } else if (end->reason == MPV_END_FILE_REASON_REDIRECT) {
                currentEntry_ = 0;
                deliverNotFound("the address names other media");
            }
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE: {
            auto* p = static_cast<mpv_event_property*>(e->data);
            if (e->reply_userdata == kTimePos && p->format == MPV_FORMAT_DOUBLE) {
                if (loaded_) time_ = *static_cast<double*>(p->data);
            } else if (e->reply_userdata == kPausedForCache && p->format == MPV_FORMAT_FLAG) {
                bool empty = *static_cast<int*>(p->data) != 0;
                // Only changes are reported. startPlay sets bufferEmpty_ to false, so a first
                // value of "not paused" says nothing.
                if (!loaded_ || empty == bufferEmpty_) break;
                bufferEmpty_ = empty;
                deliverStatus(empty ? VideoStatus::BufferEmpty : VideoStatus::BufferFull);
            } else if (e->reply_userdata == kEofReached && p->format == MPV_FORMAT_FLAG) {
                if (loaded_ && *static_cast<int*>(p->data) != 0) deliverEnded();
            }
            break;
        }
        default:
            break;
    }
}

void MpvVideoStream::sendMetaData() {
    mpv_handle* h = core_->mpv;
    VideoMetaData info;
    double d = 0;
    // A duration that is missing or not finite leaves the field at its default.
    if (lib().get_property(h, "duration", MPV_FORMAT_DOUBLE, &d) >= 0 && std::isfinite(d)) info.duration = d;
    int64_t w = 0, hh = 0;
    // Sizes from 1 to 65535 are taken; 0 or 65536 leaves the default, and the check comes before
    // the narrowing to int.
    if (lib().get_property(h, "width", MPV_FORMAT_INT64, &w) >= 0 && w > 0 && w < 65536) info.width = int(w);
    if (lib().get_property(h, "height", MPV_FORMAT_INT64, &hh) >= 0 && hh > 0 && hh < 65536) info.height = int(hh);
    for (const char* key : {"file-format", "video-codec", "audio-codec-name", "container-fps"}) {
        // A property the media lacks gives null and no entry. The string belongs to libmpv's
        // allocator, so it is copied and then released with its free.
        if (char* v = lib().get_property_string(h, key)) {
            info.other[key] = v;
            lib().free(v);
        }
    }
    deliverMetaData(std::move(info));
}

}  // namespace rt
