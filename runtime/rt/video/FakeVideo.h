#pragma once
#include <string>
#include <vector>

#include "rt/video/VideoService.h"

namespace rt {

// A stream for tests that reports what the real one would, in its order, on
// the test's command. Calls are recorded ("play URL", "pause", "resume",
// "seek T", "stop") as the backend saw them; refused addresses never reach it.
class FakeVideoStream : public VideoStream {
public:
    FakeVideoStream() = default;

    // The media's facts arrive: VideoMetaEvent on the next drain.
    void sendMetaData(double duration, int width, int height);
    // The buffer time is filled (also after a seek): BufferFull.
    void fillBuffer();
    void emptyBuffer();
    // The media played to its end: PlayStop (Ended).
    void reachEnd();
    // The address could not be opened: StreamNotFound.
    void notFound();
    void setTime(double seconds) { time_ = seconds; }
    // A picture of the surface's size filled with one colour.
    void showPicture(uint32_t argb);

    const std::vector<std::string>& calls() const { return calls_; }

protected:
    void startPlay(const std::string& url) override;
    void setPaused(bool paused) override;
    void startSeek(double seconds) override;
    void stopPlay() override;
    double currentTime() const override { return time_; }

private:
    void later(std::function<void()> fn);
    double time_ = 0;
    std::vector<std::string> calls_;
};

// Hands out fake streams and keeps them for the test to drive.
class FakeVideoService : public VideoService {
public:
    VideoStreamPtr createStream() override;
    const std::vector<std::shared_ptr<FakeVideoStream>>& streams() const { return streams_; }
    std::shared_ptr<FakeVideoStream> last() const { return streams_.empty() ? nullptr : streams_.back(); }

private:
    std::vector<std::shared_ptr<FakeVideoStream>> streams_;
};

}  // namespace rt
