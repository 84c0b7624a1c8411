#pragma once
#include <memory>

#include "rt/events/EventDispatcher.h"
#include "rt/video/VideoStream.h"

namespace rt {

// Makes video streams: libmpv in the window, a scripted fake in tests.
class VideoService {
public:
    virtual ~VideoService() = default;
    virtual VideoStreamPtr createStream() = 0;
    // A connection is being made: streams will follow soon.
    virtual void prepare() {}

    static VideoService& instance();
    // Null restores the libmpv backend (sound on the audio device).
    static void install(std::shared_ptr<VideoService> service);
};

// A connection without a server: reports ConnectionReady (a VideoStatusEvent)
// on a later frame after connect(), and makes streams on it.
class VideoConnection : public EventDispatcher {
public:
    void connect();
    bool connected() const { return connected_; }
    // Null before the connection is ready (traced).
    VideoStreamPtr createStream();

private:
    bool connected_ = false;
    bool connecting_ = false;
};
using VideoConnectionPtr = std::shared_ptr<VideoConnection>;

}  // namespace rt
