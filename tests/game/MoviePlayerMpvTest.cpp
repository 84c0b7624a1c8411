// The cartoon player on libmpv itself: a clip made by ffmpeg at test time,
// served over http on the loopback interface, played to its end through
// the real video service, with a pause, a seek from the thumb and a shot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "../support/LoopbackServer.h"
#include "GameContent.h"
#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "rt/anim/Tweens.h"
#include "rt/core/MainQueue.h"
#include "rt/device/Device.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"
#include "rt/video/MpvVideo.h"
#include "rt/video/StageVideo.h"
#include "rt/video/VideoUrl.h"
#include "ui/movies/VPlayerAndroid.h"
#include "vo/GameData.h"

namespace fs = std::filesystem;
using ui::movies::VPlayerAndroid;

namespace {

// Returns the bytes of a 3 s clip, 640x360 at 24 frames a second with a 330 Hz tone. An empty
// string means that ffmpeg failed, and the caller asserts on that. The process id in the file name
// keeps test processes that run side by side from writing over each other's clip.
std::string makeClip() {
    fs::path out = fs::temp_directory_path() / ("playhall_player_clip_" + std::to_string(::getpid()) + ".mp4");
    // With +faststart the index stands at the front of the file, so a player can begin before it
    // has the whole of it. -nostdin keeps ffmpeg off the test's input, and -y replaces a leftover
    // file without asking.
    std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -f lavfi -i testsrc2=size=640x360:rate=24:duration=3 "
        "-f lavfi -i sine=frequency=330:duration=3 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest "
        "-movflags +faststart -y '" +
        out.string() + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    std::stringstream bytes;
    {
        // The inner block closes the file before it is removed below.
        std::ifstream in(out, std::ios::binary);
        bytes << in.rdbuf();
    }
    fs::remove(out);
    return bytes.str();
}

// Runs in real time: mpv decodes on its own while runUntil() turns the frames, so the tests wait
// for a state instead of counting frames.
class PlayerMpvTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("MainApplication", "MoviesArt_PlayerView"); }
    void SetUp() override {
        if (!rt::Library::instance().has("MoviesArt_PlayerView")) GTEST_SKIP() << "no art document";
        rt::MainQueue::drain();
        rt::Device::install(std::make_shared<rt::FakeDevice>());
        MouseTouch::init();
        // The test server speaks plain http on loopback, which has to be allowed before an address
        // is played. The switch is global, so TearDown() turns it off again.
        rt::setVideoLoopbackHttpAllowed(true);
        rt::VideoService::install(std::make_shared<rt::MpvVideoService>(rt::MpvVideoService::Audio::Null));
        rt::StageVideos::instance().reset();
    }
    // The player goes first, while the stage, the loop and the video service still exist. The loop
    // was built on *stage, so it goes before the stage. After a skipped SetUp() there is no stage,
    // hence the check.
    void TearDown() override {
        player.reset();
        if (stage) stage->removeChildren();
        rt::Tweens::killAll();
        rt::MainQueue::drain();
        loop.reset();
        stage.reset();
        vo::GameData::stage = {};
        rt::StageVideos::instance().reset();
        rt::VideoService::install(nullptr);
        rt::setVideoLoopbackHttpAllowed(false);
        rt::Device::install(nullptr);
    }
    // Runs frames on the system clock until done() or about 20 s.
    template <class F>
    bool runUntil(F done) {
        // done() is asked right after a frame, so it sees what that frame changed. The sleep
        // leaves mpv time to work; without it the 1000 rounds could be over before the clip has
        // loaded.
        for (int i = 0; i < 1000; ++i) {
            loop->runFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    testsupport::LoopbackServer server;
    std::unique_ptr<rt::Stage> stage;
    std::unique_ptr<rt::FrameLoop> loop;
    std::shared_ptr<VPlayerAndroid> player;
};

TEST_F(PlayerMpvTest, PlaysAGeneratedClipToItsEndOnTheVideoPlane) {
    std::string clip = makeClip();
    ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the clip";
    server.answer("/cartoon.mp4", 200, clip);

    stage = std::make_unique<rt::Stage>(1920, 1080);
    vo::GameData::stage = stage.get();
    controller::ScreenSolution::getInstance().update(1920, 1080);
    loop = std::make_unique<rt::FrameLoop>(*stage);
    auto view = std::make_shared<rt::MovieClip>("MoviesArt_PlayerView");
    view->setX(52);
    view->setY(201);
    stage->addChild(view);
    player = std::make_shared<VPlayerAndroid>(view);
    player->layout(1);
    int completed = 0;
    player->listen(rt::Event::COMPLETE, [&](rt::Event&) { ++completed; });
    player->playVideo(server.url("/cartoon.mp4"));

    ASSERT_TRUE(runUntil([&] { return player->status() == VPlayerAndroid::STATUS_PLAYING; }));
    // AAC sound comes in whole frames, so the length of the file may be slightly off 3 s.
    EXPECT_NEAR(player->duration(), 3.0, 0.1);
    EXPECT_NEAR(player->videoRatio(), 16.0 / 9, 1e-9);
    EXPECT_FALSE(player->loadingView()->visible());
    // The time can run before a picture has arrived, and the next line needs the picture, so both
    // are waited for.
    ASSERT_TRUE(runUntil([&] { return player->stream()->time() > 0.5 && player->video()->picture(); }));
    EXPECT_EQ(player->video()->picture()->width(), 1280) << "rendered at the viewport's size";

    player->onCtrlBarPlay(false);
    // Any time within a 3 s clip reads 00:0x, so it is checkTime() turning false that ends this
    // wait.
    ASSERT_TRUE(runUntil([&] { return player->ctrlBar()->timeText().rfind("00:0", 0) == 0 && !player->checkTime(); }));
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PAUSED);
    player->onCtrlBarDragStart();
    player->onCtrlBarDragStop(0.5);
    // 0.5 of 3 s is 1.5 s. The margin covers the inexact length and a landing on a neighbouring
    // picture, 1/24 s away.
    ASSERT_TRUE(runUntil([&] { return std::abs(player->stream()->time() - 1.5) < 0.15; }));
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PAUSED) << "a seek while paused stays paused";
    // About 0.2 s for the picture at the new place to arrive before the shot is taken.
    for (int i = 0; i < 10; ++i) {
        loop->runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    fs::create_directories("movie_shots");
    rt::Renderer::writeStagePng(*stage, "movie_shots/player_mpv.png");
    rt::BitmapData shot(1920, 1080);
    rt::Renderer::shared().renderStage(*stage, shot);
    std::set<uint32_t> colours;
    // 27 rows of 50 points are sampled. The mask drops alpha and keeps the top three bits of each
    // channel, so near shades count as one colour and a plain hole would give a single entry.
    for (int y = 260; y < 800; y += 20)
        for (int x = 110; x < 1360; x += 25) colours.insert(shot.getPixel32(x, y) & 0xE0E0E0);
    EXPECT_GT(colours.size(), 8u) << "the test picture, not a blank hole";

    player->onCtrlBarPlay(true);
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_STOPPED);
    player->destroy();
    // Closing a cartoon that has already ended must not report a second completion, not even some
    // frames later.
    for (int i = 0; i < 5; ++i) loop->runFrame();
    EXPECT_EQ(completed, 1);
}

}  // namespace
