#pragma once
#include <memory>

#include "rt/video/VideoService.h"

namespace rt {

// Streams decoded by libmpv: demuxing, decoding, A/V sync and the network
// cache on libmpv's threads; pictures rendered by its software renderer on a
// thread of ours into a buffer, handed to the surface between frames.
//
// Locked down: no configuration files, scripts or external helpers, no
// playlists or references to other media, the MP4 demuxer only, network
// protocols only, TLS certificates verified against the system's store.
class MpvVideoService : public VideoService {
public:
    enum class Audio { Device, Null };
    // A transfer that stalls for networkTimeout seconds ends the stream.
    explicit MpvVideoService(Audio audio, int networkTimeout = kNetworkTimeout)
        : audio_(audio), networkTimeout_(networkTimeout) {}
    VideoStreamPtr createStream() override;
    // Starts loading libmpv on a thread of its own (a tenth of a second or
    // so), so that the first stream does not wait for it on the main thread.
    void prepare() override;
    static constexpr int kNetworkTimeout = 15;

private:
    Audio audio_;
    int networkTimeout_;
};

class MpvVideoStream : public VideoStream {
public:
    explicit MpvVideoStream(MpvVideoService::Audio audio, int networkTimeout = MpvVideoService::kNetworkTimeout);
    ~MpvVideoStream() override;
    // False when libmpv could not be set up (every play then reports
    // StreamNotFound).
    bool usable() const;

protected:
    void startPlay(const std::string& url) override;
    void setPaused(bool paused) override;
    void startSeek(double seconds) override;
    void stopPlay() override;
    double currentTime() const override { return time_; }
    void surfaceChanged() override;
    void bufferTimeChanged() override;

private:
    struct Core;
    void pump();
    void handleEvent(void* event);
    void sendMetaData();
    void presentPicture(BitmapDataPtr picture);

    std::unique_ptr<Core> core_;
    double time_ = 0;
    int pendingStarts_ = 0;    // loadfile commands whose file has not started yet
    int64_t currentEntry_ = 0;  // the playlist entry of the address now asked for
    bool loaded_ = false;       // that entry's media is open
    bool bufferEmpty_ = false;
};

}  // namespace rt
