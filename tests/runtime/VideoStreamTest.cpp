// The video service's stream model with the scripted fake, the address
// check and the stage's video plane.
#include <gtest/gtest.h>

#include "rt/core/MainQueue.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/video/FakeVideo.h"
#include "rt/video/StageVideo.h"
#include "rt/video/VideoUrl.h"

using namespace rt;

namespace {

// Every report of a stream as "status" or "status/cause".
std::shared_ptr<std::vector<std::string>> record(VideoStream& s) {
    auto log = std::make_shared<std::vector<std::string>>();
    s.listen(VideoStatusEvent::STATUS, [log](Event& e) {
        auto& v = static_cast<VideoStatusEvent&>(e);
        std::string text = videoStatusName(v.status);
        if (v.status == VideoStatus::PlayStop) text += std::string("/") + stopCauseName(v.cause);
        log->push_back(text);
    });
    s.listen(VideoMetaEvent::META_DATA, [log](Event& e) {
        auto& m = static_cast<VideoMetaEvent&>(e);
        log->push_back("meta " + std::to_string(int(m.info.duration)) + " " + std::to_string(m.info.width) + "x" +
                       std::to_string(m.info.height));
    });
    return log;
}

using Log = std::vector<std::string>;

class VideoFake : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::drain();
        stream = std::make_shared<FakeVideoStream>();
        log = record(*stream);
    }
    std::shared_ptr<FakeVideoStream> stream;
    std::shared_ptr<Log> log;
    const std::string url = "https://cdn.example.com/cartoon1.mp4";
};

TEST_F(VideoFake, PlayReportsBetweenFramesInTheRealOrder) {
    stream->play(url);
    EXPECT_TRUE(log->empty()) << "nothing inside the call";
    stream->sendMetaData(65, 1280, 720);
    stream->fillBuffer();
    MainQueue::drain();
    EXPECT_EQ(*log, (Log{"play reset", "play start", "meta 65 1280x720", "buffer full"}));
    EXPECT_EQ(stream->duration(), 65);

    log->clear();
    stream->seek(30);
    stream->pause();
    stream->resume();
    MainQueue::drain();
    EXPECT_EQ(*log, (Log{"seek start", "seek notify", "buffer full", "paused", "resumed"}));
    EXPECT_EQ(stream->calls(), (Log{"play " + url, "seek 30", "pause", "resume"}));
}

TEST_F(VideoFake, PlayStopCarriesItsCauseAndCloseGivesOneAtMost) {
    struct Case {
        const char* name;
        std::function<void(FakeVideoStream&)> before;
        Log afterClose;
    };
    const std::vector<Case> cases = {
        {"playing", [](FakeVideoStream&) {}, {"play stop/closed"}},
        {"paused", [](FakeVideoStream& s) { s.pause(); }, {"play stop/closed"}},
        {"ended", [](FakeVideoStream& s) { s.reachEnd(); }, {}},
        {"not found", [](FakeVideoStream& s) { s.notFound(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        stream->play(url);
        stream->fillBuffer();
        c.before(*stream);
        MainQueue::drain();
        log->clear();
        stream->close();
        stream->close();
        MainQueue::drain();
        EXPECT_EQ(*log, c.afterClose);
    }
    SetUp();
    stream->play(url);
    stream->reachEnd();
    MainQueue::drain();
    EXPECT_EQ(log->back(), "play stop/ended");
    stream->close();  // never started: nothing
    MainQueue::drain();
    EXPECT_EQ(log->back(), "play stop/ended");
}

TEST_F(VideoFake, SeeksOutsideTheMediaOrWithNothingOpenAreRefused) {
    stream->seek(3);
    MainQueue::drain();
    EXPECT_EQ(*log, (Log{"seek failed"}));
    stream->play(url);
    stream->sendMetaData(10, 640, 360);
    MainQueue::drain();
    log->clear();
    for (double t : {-1.0, 10.5, std::nan("")}) stream->seek(t);
    stream->seek(10);
    MainQueue::drain();
    EXPECT_EQ(*log, (Log{"seek invalid time", "seek invalid time", "seek invalid time", "seek start", "seek notify",
                         "buffer full"}));
}

TEST_F(VideoFake, ResumeAfterTheEndPlaysOnAndPauseWithNothingOpenDoesNothing) {
    stream->pause();
    stream->resume();
    MainQueue::drain();
    EXPECT_TRUE(log->empty());
    stream->play(url);
    stream->reachEnd();
    MainQueue::drain();
    stream->seek(0);
    stream->resume();
    MainQueue::drain();
    EXPECT_EQ(stream->state(), VideoStream::State::Playing);
    EXPECT_EQ(log->back(), "resumed");
}

TEST_F(VideoFake, RefusedAddressesNeverReachTheBackend) {
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "data:video/mp4;base64,AAAA",
        "/home/user/cartoon.mp4",
        "cartoon.mp4",
        "https://cdn.example.com/list.m3u8",
        "https://cdn.example.com/LIST.M3U?x=1",
        "https://cdn.example.com/list.pls",
        "http://cdn.example.com/cartoon.mp4",
        "https://user:pw@cdn.example.com/cartoon.mp4",
        "https://cdn.example.com/a b.mp4",
        "https://cdn.example.com/" + std::string(kMaxVideoUrlLength, 'a') + ".mp4",
        "edl://https://cdn.example.com/a.mp4",
        "",
    };
    for (const auto& u : refused) {
        SCOPED_TRACE(u.substr(0, 80));
        EXPECT_FALSE(videoUrlProblem(u).empty());
        log->clear();
        stream->play(u);
        MainQueue::drain();
        EXPECT_EQ(*log, (Log{"stream not found"}));
    }
    EXPECT_TRUE(stream->calls().empty());
    EXPECT_EQ(videoUrlProblem("https://cdn.example.com/cartoon.mp4?v=2"), "");
    EXPECT_FALSE(videoUrlProblem("http://127.0.0.1:8080/a.mp4").empty());
    setVideoLoopbackHttpAllowed(true);
    EXPECT_EQ(videoUrlProblem("http://127.0.0.1:8080/a.mp4"), "");
    EXPECT_FALSE(videoUrlProblem("http://cdn.example.com/a.mp4").empty()) << "loopback only";
    setVideoLoopbackHttpAllowed(false);
}

TEST_F(VideoFake, ConnectionIsReadyOnALaterFrame) {
    FakeVideoService service;
    VideoService::install(std::shared_ptr<VideoService>(&service, [](VideoService*) {}));
    auto connection = std::make_shared<VideoConnection>();
    int ready = 0;
    connection->listen(VideoStatusEvent::STATUS, [&](Event&) { ++ready; });
    EXPECT_EQ(connection->createStream(), nullptr);
    connection->connect();
    connection->connect();
    EXPECT_EQ(ready, 0);
    MainQueue::drain();
    EXPECT_EQ(ready, 1);
    EXPECT_NE(connection->createStream(), nullptr);
    EXPECT_EQ(service.streams().size(), 1u);
    VideoService::install(nullptr);
}

TEST(VideoPlane, AvailabilityReachesEachListenerOnceOnALaterFrame) {
    MainQueue::drain();
    auto& videos = StageVideos::instance();
    videos.reset();
    std::vector<bool> heard;
    auto owner = std::make_shared<Object>();
    videos.addAvailabilityListener([&](bool a) { heard.push_back(a); }, owner.get());
    EXPECT_TRUE(heard.empty());
    MainQueue::drain();
    MainQueue::drain();
    EXPECT_EQ(heard, (std::vector<bool>{true}));

    videos.setPlaneEnabled(false);
    EXPECT_TRUE(videos.planes().empty());
    videos.addAvailabilityListener([&](bool a) { heard.push_back(a); }, owner.get());
    auto gone = std::make_shared<Object>();
    videos.addAvailabilityListener([&](bool) { ADD_FAILURE() << "owner gone"; }, gone.get());
    gone.reset();
    MainQueue::drain();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    videos.reset();
}

TEST(VideoPlane, PictureShowsBeneathTheStageThroughAHoleOnly) {
    MainQueue::drain();
    auto& videos = StageVideos::instance();
    videos.reset();
    Stage stage(40, 30);
    auto plane = videos.planes().at(0);
    auto stream = std::make_shared<FakeVideoStream>();
    stream->attach(plane);
    plane->setViewport({10, 10, 20, 10});
    stream->play("https://cdn.example.com/a.mp4");
    stream->showPicture(0xFF0000FF);  // blue

    BitmapData shot(40, 30);
    Renderer::shared().renderStage(stage, shot);
    EXPECT_EQ(shot.getPixel32(15, 15), 0xFF0000FFu) << "inside the viewport";
    EXPECT_EQ(shot.getPixel32(5, 5), 0xFFFFFFFFu) << "outside it the stage's white";

    // An opaque cover over the viewport hides the plane.
    auto cover = std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 30, 0xFF00FF00));
    stage.addChild(cover);
    Renderer::shared().renderStage(stage, shot);
    EXPECT_EQ(shot.getPixel32(15, 15), 0xFF00FF00u);
    stage.removeChildren();

    // A stream gone while attached is never called by the plane it used.
    stream.reset();
    plane->setViewport({0, 0, 30, 20});

    // Switched off, the plane draws nothing.
    videos.setPlaneEnabled(false);
    Renderer::shared().renderStage(stage, shot);
    EXPECT_EQ(shot.getPixel32(15, 15), 0xFFFFFFFFu);
    videos.reset();
}

TEST(VideoObject, ShowsTheLatestPictureOfItsOwnSizeOnly) {
    auto video = std::make_shared<Video>(8, 6);
    auto stream = std::make_shared<FakeVideoStream>();
    stream->attach(std::shared_ptr<VideoSurface>(video, video.get()));
    stream->play("https://cdn.example.com/a.mp4");
    stream->showPicture(0xFFFF0000);
    ASSERT_NE(video->bitmapData(), nullptr);
    EXPECT_EQ(video->bitmapData()->getPixel32(3, 3), 0xFFFF0000u);
    video->present(std::make_shared<BitmapData>(4, 4, 0xFF00FF00));
    EXPECT_EQ(video->bitmapData()->getPixel32(3, 3), 0xFFFF0000u) << "a picture of another size is dropped";
    stream->close();
    EXPECT_EQ(video->bitmapData(), nullptr);
}

}  // namespace
