#pragma once
#include <memory>
#include <string>

#include "rt/events/EventDispatcher.h"
#include "rt/video/VideoEvents.h"
#include "rt/video/VideoSurface.h"

namespace rt {

// A progressive video stream. Reports (VideoStatusEvent, VideoMetaEvent) come
// on the main thread between frames, never inside the call that caused them.
// Addresses are checked before the backend sees them: a refused one is
// traced and reported as StreamNotFound.
//
// Closing a playing or paused stream gives exactly one PlayStop (cause
// Closed); closing one that ended or never started gives none. Playing
// another address over a live one replaces it without a PlayStop.
class VideoStream : public EventDispatcher {
public:
    enum class State { Idle, Playing, Paused, Ended };

    ~VideoStream() override;

    // Seconds of media buffered before playing starts or goes on.
    void setBufferTime(double seconds);
    double bufferTime() const { return bufferTime_; }

    void play(const std::string& url);
    // Playing (or still loading) only; otherwise nothing.
    void pause();
    // Paused or ended (after a seek back into the media) only.
    void resume();
    // A time that is negative, not finite or past a known duration gives
    // SeekInvalidTime; a seek with nothing open gives SeekFailed.
    void seek(double seconds);
    void close();
    // Seconds from the media's start; 0 with nothing open.
    double time() const;

    // The stream shows its pictures on this surface (one at a time; null
    // detaches).
    void attach(std::shared_ptr<VideoSurface> surface);
    const std::shared_ptr<VideoSurface>& surface() const { return surface_; }

    State state() const { return state_; }
    const std::string& url() const { return url_; }
    double duration() const { return duration_; }

protected:
    VideoStream();

    // Backend hooks, called only with addresses that passed the check.
    virtual void startPlay(const std::string& url) = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void startSeek(double seconds) = 0;
    virtual void stopPlay() = 0;
    virtual double currentTime() const = 0;
    virtual void surfaceChanged() {}
    virtual void bufferTimeChanged() {}

    // Backend reports. queue* deliver on the next drain; deliver* at once
    // (for backends already running from the main queue).
    void queueStatus(VideoStatus status, StopCause cause = StopCause::None, std::string detail = {});
    void deliverStatus(VideoStatus status, StopCause cause = StopCause::None, std::string detail = {});
    void deliverMetaData(VideoMetaData info);
    // The media played to its end: PlayStop (Ended), once.
    void deliverEnded();
    // The address could not be opened: StreamNotFound; the stream is idle.
    void deliverNotFound(const std::string& why);

private:
    State state_ = State::Idle;
    std::string url_;
    double duration_ = 0;
    double bufferTime_ = 0.1;
    std::shared_ptr<VideoSurface> surface_;
};
using VideoStreamPtr = std::shared_ptr<VideoStream>;

}  // namespace rt
