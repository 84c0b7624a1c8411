/*
 * Stands in for a real video backend: the override methods record each call as text, while the
 * test-driven methods post reports through the main queue or hand a picture straight to the
 * surface.
 */
#include "rt/video/FakeVideo.h"

#include <cstdio>

#include "rt/core/MainQueue.h"

namespace rt {

void FakeVideoStream::later(std::function<void()> fn) {
    // Holding only a weak token lets a stream die with reports still queued; they are then dropped
    // instead of running on a dangling this.
    std::weak_ptr<void> life = lifeToken();
    MainQueue::post([life, fn = std::move(fn)] {
        if (!life.expired()) fn();
    });
}

void FakeVideoStream::sendMetaData(double duration, int width, int height) {
    later([this, duration, width, height] {
        VideoMetaData info;
        info.duration = duration;
        info.width = width;
        info.height = height;
        deliverMetaData(info);
    });
}

void FakeVideoStream::fillBuffer() {
    queueStatus(VideoStatus::BufferFull);
}

void FakeVideoStream::emptyBuffer() {
    queueStatus(VideoStatus::BufferEmpty);
}

void FakeVideoStream::reachEnd() {
    later([this] { deliverEnded(); });
}

void FakeVideoStream::notFound() {
    later([this] { deliverNotFound("not found"); });
}

void FakeVideoStream::showPicture(uint32_t argb) {
    auto target = surface();
    // Without a surface, or with a width or height of 0, nothing is presented.
    if (!target || target->pictureWidth() <= 0 || target->pictureHeight() <= 0) return;
    target->present(std::make_shared<BitmapData>(target->pictureWidth(), target->pictureHeight(), argb));
}

void FakeVideoStream::startPlay(const std::string& url) {
    time_ = 0;
    calls_.push_back("play " + url);
}

void FakeVideoStream::setPaused(bool paused) {
    calls_.push_back(paused ? "pause" : "resume");
}

void FakeVideoStream::startSeek(double seconds) {
    char text[32];
    // %g keeps six significant digits: 2.5 is recorded as "seek 2.5", 90.0 as "seek 90".
    std::snprintf(text, sizeof text, "seek %g", seconds);
    calls_.push_back(text);
    time_ = seconds;
    // Both reports are queued without a command from the test, SeekNotify first.
    queueStatus(VideoStatus::SeekNotify);
    queueStatus(VideoStatus::BufferFull);
}

void FakeVideoStream::stopPlay() {
    calls_.push_back("stop");
}

VideoStreamPtr FakeVideoService::createStream() {
    auto s = std::make_shared<FakeVideoStream>();
    streams_.push_back(s);
    return s;
}

}  // namespace rt
