// libmpv itself: short clips made by ffmpeg at test time (no media is kept
// in the repository), served over http by the loopback server.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "../support/LoopbackServer.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/video/MpvVideo.h"
#include "rt/video/StageVideo.h"
#include "rt/video/VideoUrl.h"

using namespace rt;
using testsupport::LoopbackServer;
namespace fs = std::filesystem;

namespace {

// Makes a clip with ffmpeg's test sources; empty when ffmpeg is missing.
std::string makeClip(const std::string& name, const std::string& inputs, const std::string& codecs) {
    // Named by process: CTest runs these cases side by side.
    fs::path out = fs::temp_directory_path() / ("playhall_video_" + std::to_string(::getpid()) + "_" + name);
    std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error " + inputs + " " + codecs +
                      " -movflags +faststart -y '" + out.string() + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    std::stringstream bytes;
    {
        std::ifstream in(out, std::ios::binary);
        bytes << in.rdbuf();
    }
    fs::remove(out);
    return bytes.str();
}

const char* kVideoIn = "-f lavfi -i testsrc=size=320x180:rate=24:duration=2";
const char* kAudioIn = "-f lavfi -i sine=frequency=440:duration=2";
const char* kAvCodecs = "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest";

struct Reports {
    std::vector<std::string> list;
    VideoMetaData meta;
    bool has(const std::string& s) const { return std::find(list.begin(), list.end(), s) != list.end(); }
    size_t count(const std::string& s) const { return size_t(std::count(list.begin(), list.end(), s)); }
};

std::shared_ptr<Reports> record(VideoStream& s) {
    auto r = std::make_shared<Reports>();
    s.listen(VideoStatusEvent::STATUS, [r](Event& e) {
        auto& v = static_cast<VideoStatusEvent&>(e);
        std::string text = videoStatusName(v.status);
        if (v.status == VideoStatus::PlayStop) text += std::string("/") + stopCauseName(v.cause);
        r->list.push_back(text);
    });
    s.listen(VideoMetaEvent::META_DATA, [r](Event& e) {
        r->meta = static_cast<VideoMetaEvent&>(e).info;
        r->list.push_back("meta");
    });
    return r;
}

// Drains the main queue until done() or about 20 s have passed.
template <class F>
bool pumpUntil(F done) {
    for (int i = 0; i < 2000; ++i) {
        MainQueue::drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class VideoMpv : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::drain();
        setVideoLoopbackHttpAllowed(true);
        stream = std::make_shared<MpvVideoStream>(MpvVideoService::Audio::Null);
        ASSERT_TRUE(stream->usable());
        reports = record(*stream);
    }
    void TearDown() override {
        stream.reset();
        MainQueue::drain();
        setVideoLoopbackHttpAllowed(false);
        StageVideos::instance().reset();
    }
    LoopbackServer server;
    std::shared_ptr<MpvVideoStream> stream;
    std::shared_ptr<Reports> reports;
};

TEST_F(VideoMpv, PlaysAClipToItsEndWithMetadataSeekAndPause) {
    std::string clip = makeClip("av.mp4", std::string(kVideoIn) + " " + kAudioIn, kAvCodecs);
    ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the clip";
    server.answer("/cartoon.mp4", 200, clip);

    auto& videos = StageVideos::instance();
    videos.reset();
    auto plane = videos.planes().at(0);
    plane->setViewport({20, 10, 320, 180});
    stream->attach(plane);
    stream->play(server.url("/cartoon.mp4"));
    EXPECT_TRUE(reports->list.empty()) << "nothing inside the call";

    ASSERT_TRUE(pumpUntil([&] { return reports->has("buffer full") && plane->picture(); })) << ::testing::PrintToString(reports->list);
    EXPECT_EQ(std::vector<std::string>(reports->list.begin(), reports->list.begin() + 4),
              (std::vector<std::string>{"play reset", "play start", "meta", "buffer full"}));
    EXPECT_NEAR(reports->meta.duration, 2.0, 0.1);
    EXPECT_EQ(reports->meta.width, 320);
    EXPECT_EQ(reports->meta.height, 180);
    EXPECT_EQ(reports->meta.other["file-format"].find("mp4") != std::string::npos ||
                  reports->meta.other["file-format"].find("mov") != std::string::npos,
              true);

    stream->pause();
    ASSERT_TRUE(pumpUntil([&] { return reports->has("paused"); }));
    double pausedAt = stream->time();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    MainQueue::drain();
    EXPECT_NEAR(stream->time(), pausedAt, 0.05) << "paused time stands";

    reports->list.clear();
    stream->seek(1.0);
    ASSERT_TRUE(pumpUntil([&] { return reports->has("buffer full"); })) << ::testing::PrintToString(reports->list);
    EXPECT_EQ(reports->list, (std::vector<std::string>{"seek start", "seek notify", "buffer full"}));
    EXPECT_NEAR(stream->time(), 1.0, 0.1);

    // A picture that is not blank, seen in a shot of the stage.
    Stage stage(360, 200);
    BitmapData shot(360, 200);
    Renderer::shared().renderStage(stage, shot);
    fs::create_directories("video_shots");
    shot.savePng("video_shots/mpv_plane.png");
    std::set<uint32_t> colours;
    for (int y = 10; y < 190; y += 9)
        for (int x = 20; x < 340; x += 16) colours.insert(shot.getPixel32(x, y) & 0xF0F0F0);
    EXPECT_GT(colours.size(), 6u) << "the test picture's colour bars";
    EXPECT_EQ(shot.getPixel32(5, 5), 0xFFFFFFFFu) << "outside the viewport";

    stream->resume();
    ASSERT_TRUE(pumpUntil([&] { return reports->has("play stop/ended"); })) << ::testing::PrintToString(reports->list);
    EXPECT_EQ(reports->count("play stop/ended"), 1u);
    stream->close();
    MainQueue::drain();
    EXPECT_FALSE(reports->has("play stop/closed")) << "closing an ended stream gives no stop";
}

TEST_F(VideoMpv, AClipWithoutAudioOrWithoutVideoPlaysToItsEnd) {
    struct Case {
        const char* name;
        std::string inputs, codecs;
        int width;
    };
    const std::vector<Case> cases = {
        {"no audio", kVideoIn, "-c:v libx264 -pix_fmt yuv420p", 320},
        {"no video", kAudioIn, "-c:a aac", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string clip = makeClip(std::string(c.name[3] == 'a' ? "noaudio" : "novideo") + ".mp4", c.inputs, c.codecs);
        ASSERT_FALSE(clip.empty());
        server.answer("/clip.mp4", 200, clip);
        reports->list.clear();
        stream->play(server.url("/clip.mp4"));
        ASSERT_TRUE(pumpUntil([&] { return reports->has("play stop/ended") || reports->has("stream not found"); }))
            << ::testing::PrintToString(reports->list);
        EXPECT_TRUE(reports->has("meta"));
        EXPECT_TRUE(reports->has("play stop/ended"));
        EXPECT_EQ(reports->meta.width, c.width);
    }
}

TEST_F(VideoMpv, BadStreamsEndInAClearState) {
    std::string clip = makeClip("av.mp4", std::string(kVideoIn) + " " + kAudioIn, kAvCodecs);
    ASSERT_FALSE(clip.empty());
    server.answer("/truncated.mp4", 200, clip.substr(0, clip.size() / 2));
    // A playlist under a video's name, pointing at a local file.
    server.answer("/list.mp4", 200, "#EXTM3U\n#EXTINF:2,\nfile:///etc/hostname\n");
    server.answer("/garbage.mp4", 200, std::string(5000, 'x'));

    struct Case {
        std::string path;
        std::vector<std::string> endings;  // any of these ends it
    };
    const std::vector<Case> cases = {
        {"/missing.mp4", {"stream not found"}},
        {"/list.mp4", {"stream not found"}},
        {"/garbage.mp4", {"stream not found"}},
        {"/truncated.mp4", {"play stop/ended", "stream not found"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        reports->list.clear();
        stream->play(server.url(c.path));
        auto ended = [&] {
            for (const auto& e : c.endings)
                if (reports->has(e)) return true;
            return false;
        };
        ASSERT_TRUE(pumpUntil(ended)) << ::testing::PrintToString(reports->list);
        EXPECT_EQ(stream->time() >= 0, true);
    }
    for (const auto& t : server.targets()) EXPECT_EQ(t.find("hostname"), std::string::npos);
}

TEST_F(VideoMpv, AServerThatStallsMidStreamEndsTheStream) {
    std::string clip = makeClip("av.mp4", std::string(kVideoIn) + " " + kAudioIn, kAvCodecs);
    ASSERT_FALSE(clip.empty());
    server.stallAfter("/stall.mp4", clip, clip.size() / 2);
    auto quick = std::make_shared<MpvVideoStream>(MpvVideoService::Audio::Null, 1);
    auto seen = record(*quick);
    quick->play(server.url("/stall.mp4"));
    ASSERT_TRUE(pumpUntil([&] { return seen->has("play stop/ended") || seen->has("stream not found"); }))
        << ::testing::PrintToString(seen->list);
    quick->close();
    MainQueue::drain();
    EXPECT_FALSE(seen->has("play stop/closed")) << "it had ended already";
}

TEST_F(VideoMpv, RefusedAddressesNeverReachLibmpv) {
    const std::vector<std::string> refused = {"file:///etc/hostname", "data:video/mp4;base64,AAAA", "/etc/hostname",
                                              server.url("/list.m3u"),
                                              server.url("/" + std::string(kMaxVideoUrlLength, 'a'))};
    Trace::clear();
    for (const auto& u : refused) {
        SCOPED_TRACE(u.substr(0, 60));
        reports->list.clear();
        stream->play(u);
        ASSERT_TRUE(pumpUntil([&] { return reports->has("stream not found"); }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    MainQueue::drain();
    EXPECT_TRUE(server.targets().empty());
    for (const auto& line : Trace::lines()) EXPECT_EQ(line.find("[mpv]"), std::string::npos) << line;
}

}  // namespace
