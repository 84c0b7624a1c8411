/*
 * Runs the state machine that the backends share: public calls check the state, change it, call
 * the backend's hooks and queue status reports. Backends answer through the deliver methods, which
 * may change the state as well and dispatch at once. Queued reports hold a life token and are
 * dropped once the stream is gone. The attached surface calls back into the stream when its size
 * changes.
 */
#include "rt/video/VideoStream.h"

#include <cmath>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/video/VideoUrl.h"

namespace rt {

const char* videoStatusName(VideoStatus status) {
    switch (status) {
        case VideoStatus::ConnectionReady: return "connection ready";
        case VideoStatus::PlayReset: return "play reset";
        case VideoStatus::PlayStart: return "play start";
        case VideoStatus::BufferFull: return "buffer full";
        case VideoStatus::BufferEmpty: return "buffer empty";
        case VideoStatus::BufferFlush: return "buffer flush";
        case VideoStatus::PlayStop: return "play stop";
        case VideoStatus::StreamNotFound: return "stream not found";
        case VideoStatus::SeekStart: return "seek start";
        case VideoStatus::SeekNotify: return "seek notify";
        case VideoStatus::SeekFailed: return "seek failed";
        case VideoStatus::SeekInvalidTime: return "seek invalid time";
        case VideoStatus::Paused: return "paused";
        case VideoStatus::Resumed: return "resumed";
    }
    return "?";
}

const char* stopCauseName(StopCause cause) {
    switch (cause) {
        case StopCause::None: return "none";
        case StopCause::Ended: return "ended";
        case StopCause::Closed: return "closed";
    }
    return "?";
}

VideoStream::VideoStream() = default;
VideoStream::~VideoStream() {
    // The surface (the stage's plane lives on) must not call a gone stream.
    if (surface_) surface_->setResizeHandler(nullptr);
}

void VideoStream::setBufferTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    bufferTime_ = seconds;
    bufferTimeChanged();
}

void VideoStream::play(const std::string& url) {
    if (std::string why = videoUrlProblem(url); !why.empty()) {
        trace("[VideoStream] refused to play an address: " + why);
        // A refused address also ends what was playing, without a PlayStop; the only report is
        // StreamNotFound.
        if (state_ != State::Idle) stopPlay();
        state_ = State::Idle;
        url_.clear();
        queueStatus(VideoStatus::StreamNotFound, StopCause::None, why);
        return;
    }
    url_ = url;
    // The length is unknown again until deliverMetaData(), and until then seek() has no upper
    // limit to check against.
    duration_ = 0;
    state_ = State::Playing;
    // Both are posted before the backend starts, so whatever startPlay() queues is posted after
    // them.
    queueStatus(VideoStatus::PlayReset);
    queueStatus(VideoStatus::PlayStart);
    startPlay(url);
}

void VideoStream::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    setPaused(true);
    queueStatus(VideoStatus::Paused);
}

void VideoStream::resume() {
    // An ended stream counts too: seek() leaves the state at Ended, and this call is what returns
    // it to Playing.
    if (state_ != State::Paused && state_ != State::Ended) return;
    state_ = State::Playing;
    setPaused(false);
    queueStatus(VideoStatus::Resumed);
}

void VideoStream::seek(double seconds) {
    if (state_ == State::Idle) {
        queueStatus(VideoStatus::SeekFailed, StopCause::None, "nothing is open");
        return;
    }
    // With a duration of 60, a seek to 60 passes and one to 60.5 is refused; with a duration of 0,
    // any finite time from 0 up passes.
    if (!std::isfinite(seconds) || seconds < 0 || (duration_ > 0 && seconds > duration_)) {
        queueStatus(VideoStatus::SeekInvalidTime);
        return;
    }
    queueStatus(VideoStatus::SeekStart);
    startSeek(seconds);
}

void VideoStream::close() {
    State was = state_;
    if (was == State::Idle) return;
    // Idle is set before stopPlay(), so a deliverEnded() or deliverNotFound() made while stopping
    // finds nothing open and reports nothing.
    state_ = State::Idle;
    url_.clear();
    stopPlay();
    if (surface_) surface_->clearPicture();
    // An ended stream has already sent its PlayStop, so closing it adds no second one.
    if (was == State::Playing || was == State::Paused) queueStatus(VideoStatus::PlayStop, StopCause::Closed);
}

double VideoStream::time() const {
    if (state_ == State::Idle) return 0;
    double t = currentTime();
    return std::isfinite(t) && t > 0 ? t : 0;
}

void VideoStream::attach(std::shared_ptr<VideoSurface> surface) {
    if (surface_ == surface) return;
    if (surface_) {
        // The handler captures this stream, so the old surface must lose it before the stream lets
        // go; the destructor could no longer reach that surface.
        surface_->setResizeHandler(nullptr);
        surface_->clearPicture();
    }
    surface_ = std::move(surface);
    if (surface_) surface_->setResizeHandler([this] { surfaceChanged(); });
    // Called after a detach as well, so the backend learns that there is no surface left to render
    // for.
    surfaceChanged();
}

void VideoStream::queueStatus(VideoStatus status, StopCause cause, std::string detail) {
    // The task captures a bare this pointer; the token tells it whether the stream still exists
    // when the queue runs it.
    std::weak_ptr<void> life = lifeToken();
    MainQueue::post([this, life, status, cause, detail = std::move(detail)]() mutable {
        if (life.expired()) return;
        deliverStatus(status, cause, std::move(detail));
    });
}

void VideoStream::deliverStatus(VideoStatus status, StopCause cause, std::string detail) {
    VideoStatusEvent event(status, cause, std::move(detail));
    dispatchEvent(event);
}

void VideoStream::deliverMetaData(VideoMetaData info) {
    // Stored before the event goes out, so a listener that seeks is checked against the new
    // length. A negative, infinite or NaN length becomes 0, meaning unknown.
    duration_ = std::isfinite(info.duration) && info.duration > 0 ? info.duration : 0;
    VideoMetaEvent event(std::move(info));
    dispatchEvent(event);
}

void VideoStream::deliverEnded() {
    // The state moves to Ended below, so a second call, or one after close(), stops here.
    if (state_ != State::Playing && state_ != State::Paused) return;
    state_ = State::Ended;
    deliverStatus(VideoStatus::PlayStop, StopCause::Ended);
}

void VideoStream::deliverNotFound(const std::string& why) {
    if (state_ == State::Idle) return;
    // Idle is set and the address cleared before the dispatch, so a listener may call play() at
    // once without its new state being overwritten.
    state_ = State::Idle;
    url_.clear();
    trace("[VideoStream] stream not found: " + why);
    deliverStatus(VideoStatus::StreamNotFound, StopCause::None, why);
}

}  // namespace rt
