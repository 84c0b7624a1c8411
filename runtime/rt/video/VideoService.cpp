/*
 * Keeps the one video backend in a static slot and reaches it through connections. connect() only
 * posts its report, so createStream() gives null until the main queue has run that task.
 */
#include "rt/video/VideoService.h"

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/video/MpvVideo.h"

namespace rt {
namespace {
std::shared_ptr<VideoService>& installed() {
    static std::shared_ptr<VideoService> service;
    return service;
}
}  // namespace

VideoService& VideoService::instance() {
    auto& s = installed();
    // An empty slot is filled on demand, which is how install() with null brings libmpv back at
    // the next call.
    if (!s) s = std::make_shared<MpvVideoService>(MpvVideoService::Audio::Device);
    return *s;
}

void VideoService::install(std::shared_ptr<VideoService> service) {
    installed() = std::move(service);
}

void VideoConnection::connect() {
    if (connected_ || connecting_) return;
    connecting_ = true;
    VideoService::instance().prepare();
    std::weak_ptr<void> life = lifeToken();
    MainQueue::post([this, life] {
        if (life.expired()) return;
        connecting_ = false;
        // Set before the dispatch, so a listener can create its stream inside the event.
        connected_ = true;
        VideoStatusEvent ready(VideoStatus::ConnectionReady);
        dispatchEvent(ready);
    });
}

VideoStreamPtr VideoConnection::createStream() {
    if (!connected_) {
        trace("[VideoConnection] a stream was asked for before the connection was ready");
        return nullptr;
    }
    return VideoService::instance().createStream();
}

}  // namespace rt
