// The cartoon player and its control bar on the real art, with the scripted
// fake stream: playback states, the bar's fade, seeking, full screen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "rt/anim/Tweens.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"
#include "rt/time/Timers.h"
#include "rt/video/FakeVideo.h"
#include "rt/video/StageVideo.h"
#include "ui/movies/VPlayerAndroid.h"
#include "vo/GameData.h"

using ui::movies::CtrlBar;
using ui::movies::VPlayer;
using ui::movies::VPlayerAndroid;

namespace {

constexpr int64_t kMouse = rt::kMousePointerId;
// The fake service loads nothing; the addresses only come back as text in calls().
const std::string kUrlA = "https://cdn.example.com/cartoon1.mp4";
const std::string kUrlB = "https://cdn.example.com/cartoon2.mp4";

// Time, input and the stream are all driven by hand here. A test acts on the fake stream or the
// pointer, runs frames on the virtual clock and then looks at the player, so results do not depend
// on the speed of the machine.
class PlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("MainApplication", "MoviesArt_PlayerView"); }

    void SetUp() override {
        if (!rt::Library::instance().has("MoviesArt_PlayerView")) GTEST_SKIP() << "no art document";
        // Tasks that an earlier test left in the queue would otherwise run in this test's first
        // frame.
        rt::MainQueue::drain();
        rt::Clock::install(clock);
        rt::Device::install(std::make_shared<rt::FakeDevice>());
        MouseTouch::init();
        rt::VideoService::install(service);
        rt::StageVideos::instance().reset();
    }
    // The full screen test also calls this by hand between its cases, so it must leave a state
    // from which SetUp() can start again. The clock goes last, after everything that ran on it.
    // heard is not cleared here, and the virtual clock keeps its time.
    void TearDown() override {
        player.reset();
        view.reset();
        if (stage) stage->removeChildren();
        rt::Tweens::killAll();
        rt::Timers::cancelAll();
        rt::MainQueue::drain();
        input.reset();
        loop.reset();
        stage.reset();
        vo::GameData::stage = {};
        rt::StageVideos::instance().reset();
        rt::VideoService::install(nullptr);
        rt::Device::install(nullptr);
        rt::Clock::install(nullptr);
    }

    // The player's view placed as the phone layout places it on w x h.
    void build(int w = 1920, int h = 1080, bool plane = true) {
        // ScreenSolution is a singleton: without the update below it would still hold the size of
        // an earlier test.
        stage = std::make_unique<rt::Stage>(w, h);
        vo::GameData::stage = stage.get();
        controller::ScreenSolution::getInstance().update(w, h);
        loop = std::make_unique<rt::FrameLoop>(*stage);
        input = std::make_unique<rt::PointerInput>(*stage);
        // Input is delivered inside a frame, so a press or a move has no effect until frames() is
        // called.
        loop->setInputHook([this] { input->deliver(); });
        rt::StageVideos::instance().setPlaneEnabled(plane);
        view = std::make_shared<rt::MovieClip>("MoviesArt_PlayerView");
        // The art is drawn for 1920x1080 and scaled by width, with the spare height split evenly.
        // On 1024x768 s is 0.533, so the view stands at x 27.7 and y 96 + 107.2 = 203.2. On
        // 2400x1000 the scaled height exceeds the stage and the first part of y turns negative:
        // -175 + 251.25 = 76.25.
        double s = w / 1920.0;
        view->setScale(s);
        view->setX(52 * s);
        view->setY((h - 1080 * s) / 2 + 201 * s);
        stage->addChild(view);
        player = std::make_shared<VPlayerAndroid>(view);
        player->layout(s);
        // Listening starts before the first frame, so count() takes in events from the setup as
        // well.
        for (const char* type : {VPlayer::CONTRL_BAR_SHOW, VPlayer::CONTRL_BAR_HIDE, VPlayer::FULL_SCREEN,
                                 VPlayer::NORMAL_SCREEN, rt::Event::COMPLETE})
            player->listen(type, [this](rt::Event& e) { heard.push_back(e.type()); });
        frames(2);  // availability, then the connection's report
        ASSERT_TRUE(player->isReady());
        // The player keeps this one stream for later cartoons, so calls() holds the whole history
        // of a test.
        stream = service->last();
        ASSERT_NE(stream, nullptr);
    }
    // The clock moves before the frame runs, so a frame sees the new time. The default of 42 ms is
    // close to 24 frames a second.
    void frames(int n, uint32_t ms = 42) {
        for (int i = 0; i < n; ++i) {
            clock->advance(ms);
            loop->runFrame();
        }
    }
    // Plays a cartoon to its first buffer fill.
    void playing(const std::string& url = kUrlA, double duration = 65) {
        // The metadata brings the duration for the bar, but it is the filled buffer that turns the
        // status to PLAYING.
        player->playVideo(url);
        stream->sendMetaData(duration, 1280, 720);
        stream->fillBuffer();
        frames(1);
        ASSERT_EQ(player->status(), VPlayerAndroid::STATUS_PLAYING);
    }
    // Frame 2 of playMc goes with a playing cartoon, frame 1 with a paused, ended or reset one.
    int playFrame() const { return bar()->view()->getChild<rt::MovieClip>("playMc")->currentFrame(); }
    CtrlBar* bar() const { return player->ctrlBar(); }
    size_t count(const std::string& type) const { return size_t(std::count(heard.begin(), heard.end(), type)); }
    // Press and release get a frame each, so they are handled one after the other; a click
    // therefore moves the clock by 40 ms.
    void click(double x, double y) {
        input->press(kMouse, x, y);
        frames(1, 20);
        input->release(kMouse, x, y);
        frames(1, 20);
    }
    // A child's x and y are in its parent's coordinates, so the parent has to map them. The result
    // is the child's origin, not its middle.
    rt::Point stagePoint(const char* child) const {
        auto o = bar()->view()->getChildByName(child);
        return o->parent()->localToGlobal({o->x(), o->y()});
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    std::shared_ptr<rt::FakeVideoService> service = std::make_shared<rt::FakeVideoService>();
    std::unique_ptr<rt::Stage> stage;
    std::unique_ptr<rt::FrameLoop> loop;
    std::unique_ptr<rt::PointerInput> input;
    std::shared_ptr<rt::MovieClip> view;
    std::shared_ptr<VPlayerAndroid> player;
    std::shared_ptr<rt::FakeVideoStream> stream;
    std::vector<std::string> heard;
};

// build() is not used, since its two frames would already create the stream. The player holds one
// waiting address and a later request replaces it, so the stream is told to play kUrlB and never
// hears of kUrlA.
TEST_F(PlayerTest, AnAddressAskedForBeforeTheStreamExistsPlaysOnceItDoes) {
    stage = std::make_unique<rt::Stage>(1920, 1080);
    vo::GameData::stage = stage.get();
    loop = std::make_unique<rt::FrameLoop>(*stage);
    input = std::make_unique<rt::PointerInput>(*stage);
    view = std::make_shared<rt::MovieClip>("MoviesArt_PlayerView");
    stage->addChild(view);
    player = std::make_shared<VPlayerAndroid>(view);
    player->playVideo(kUrlA);
    player->playVideo(kUrlB);
    EXPECT_EQ(player->waitVideo(), kUrlB);
    frames(2);
    ASSERT_NE(service->last(), nullptr);
    EXPECT_EQ(service->last()->calls(), (std::vector<std::string>{"play " + kUrlB}));
    EXPECT_EQ(player->waitVideo(), "");
    EXPECT_EQ(service->streams().size(), 1u);
}

TEST_F(PlayerTest, BufferFullPlaysTheTimeRunsAndTheEndCompletes) {
    build();
    player->playVideo(kUrlA);
    EXPECT_TRUE(player->loadingView()->visible());
    // Loading has no status of its own: NOT_SET lasts until the buffer is full.
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_NOT_SET);
    stream->sendMetaData(65, 1280, 720);
    stream->fillBuffer();
    frames(1);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PLAYING);
    EXPECT_FALSE(player->loadingView()->visible());
    EXPECT_EQ(playFrame(), 2);
    EXPECT_EQ(bar()->timeText(), "00:00/01:05");

    stream->setTime(30);
    frames(1);
    EXPECT_EQ(bar()->timeText(), "00:30/01:05");
    EXPECT_NEAR(bar()->progress(), 30.0 / 65, 1e-9);

    stream->reachEnd();
    frames(1);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_STOPPED);
    EXPECT_EQ(count(rt::Event::COMPLETE), 1u);
    EXPECT_EQ(playFrame(), 1);

    // The play button after the end plays it again from the start.
    player->onCtrlBarPlay(true);
    frames(1);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PLAYING);
    EXPECT_EQ(stream->calls().back(), "resume");
    // Playing again is a seek to 0 and then a resume on the same stream, not a new "play".
    EXPECT_EQ(stream->calls()[stream->calls().size() - 2], "seek 0");
}

// Asking for another cartoon closes the running one first, hence the "stop" between the two plays.
// The player has to tell this stop from the one at a cartoon's end, or it would report a
// completion nobody watched.
TEST_F(PlayerTest, AnotherCartoonWhilePlayingClosesWithoutACompletion) {
    build();
    playing();
    stream->setTime(20);
    frames(1);
    player->playVideo(kUrlB);
    frames(2);
    EXPECT_EQ(count(rt::Event::COMPLETE), 0u);
    EXPECT_EQ(stream->calls(), (std::vector<std::string>{"play " + kUrlA, "stop", "play " + kUrlB}));
    EXPECT_TRUE(player->loadingView()->visible());
    EXPECT_EQ(bar()->timeText(), "00:00/00:00");
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_NOT_SET);
}

// A close that always waited for a stop to ignore would still be waiting here, and would swallow
// the end of the second cartoon: COMPLETE would be counted once, not twice.
TEST_F(PlayerTest, BackAfterTheEndStillHearsTheNextCartoonsEnd) {
    build();
    playing();
    stream->reachEnd();
    frames(1);
    player->destroy();  // the ended stream gives no stop for this close
    frames(1);
    playing(kUrlB);
    stream->reachEnd();
    frames(1);
    EXPECT_EQ(count(rt::Event::COMPLETE), 2u);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_STOPPED);
}

TEST_F(PlayerTest, AStreamNotFoundEndsTheLoadingViewAndTheNextCartoonPlays) {
    build();
    // The trace also keeps lines from earlier tests, so only those added from here on are
    // searched.
    const size_t firstTrace = rt::Trace::lines().size();
    player->playVideo(kUrlA);
    stream->notFound();
    frames(2);
    EXPECT_FALSE(player->loadingView()->visible());
    EXPECT_EQ(bar()->timeText(), "00:00/00:00");
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_NOT_SET);
    bool traced = false;
    for (size_t i = firstTrace; i < rt::Trace::lines().size(); ++i)
        traced |= rt::Trace::lines()[i].find("stream not found") != std::string::npos;
    EXPECT_TRUE(traced);
    // A refused address ends the same way, before the backend sees it.
    player->playVideo("file:///etc/passwd");
    frames(1);
    EXPECT_FALSE(player->loadingView()->visible());
    // One entry in all: the address that was not found got no "stop", and the refused one never
    // reached the stream.
    EXPECT_EQ(stream->calls(), (std::vector<std::string>{"play " + kUrlA}));
    // Neither failure may leave the player stuck, so a normal cartoon has to play after them.
    playing(kUrlB);
    EXPECT_EQ(count(rt::Event::COMPLETE), 0u);
}

TEST_F(PlayerTest, BackWhilePlayingGivesNoCompletion) {
    build();
    playing();
    // destroy() closes the cartoon, not the object: its state can still be read, and it can play
    // again.
    player->destroy();
    frames(2);
    EXPECT_EQ(count(rt::Event::COMPLETE), 0u);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_NOT_SET);
    EXPECT_FALSE(player->checkUI());
}

TEST_F(PlayerTest, ASeekAfterTheEndPlaysAgainWithAPlayingBar) {
    build();
    playing(kUrlA, 10);
    stream->reachEnd();
    frames(1);
    player->onCtrlBarDragStart();
    // 0.5 of 10 s seeks to 5 s. The end had put the button back to frame 1 and stopped the status,
    // so the seek has to restore both, and the running of the time as well.
    player->onCtrlBarDragStop(0.5);
    frames(2);
    EXPECT_EQ(stream->calls().back(), "resume");
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PLAYING);
    EXPECT_EQ(playFrame(), 2);
    EXPECT_TRUE(player->checkTime());
}

TEST_F(PlayerTest, ADragWhilePausedSeeksAndStaysPaused) {
    build();
    playing(kUrlA, 10);
    player->onCtrlBarPlay(false);
    frames(1);
    ASSERT_EQ(player->status(), VPlayerAndroid::STATUS_PAUSED);
    // A drag pauses a playing stream and resumes it on release. Here the cartoon was paused
    // beforehand, so the release may only seek, to 0.25 of 10 s = 2.5 s.
    player->onCtrlBarDragStart();
    player->onCtrlBarDragStop(0.25);
    frames(1);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PAUSED);
    EXPECT_EQ(stream->state(), rt::VideoStream::State::Paused);
    EXPECT_EQ(playFrame(), 1);
    EXPECT_FALSE(player->loadingView()->visible()) << "the buffer filled at the new point";
}

TEST_F(PlayerTest, LeavingTheAppWhileLoadingGoesOnLoadingOnReturn) {
    build();
    player->playVideo(kUrlA);
    frames(1);
    player->onActive(false);
    frames(1);
    player->onActive(true);
    frames(1);
    // The stream is paused and resumed, not asked to play again, so loading goes on where it was.
    // The status was still NOT_SET when the app was left, so the return cannot go by PLAYING
    // alone.
    EXPECT_EQ(stream->calls(), (std::vector<std::string>{"play " + kUrlA, "pause", "resume"}));
    stream->fillBuffer();
    frames(1);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PLAYING);
    EXPECT_EQ(playFrame(), 2);

    // A cartoon the child paused stays paused across a return.
    player->onCtrlBarPlay(false);
    // The return resumes only what leaving has paused; this cartoon was already at rest.
    player->onActive(false);
    player->onActive(true);
    frames(1);
    EXPECT_EQ(stream->state(), rt::VideoStream::State::Paused);
}

TEST_F(PlayerTest, TheBarFadesAtTheFirstFramePast5000MsAndAPressBringsItBackWorkingNoButton) {
    build();
    playing();
    const uint32_t started = clock->now();
    int fadedAt = 0;
    // Round 100 lands on exactly 5000 ms, which is not yet past the limit; round 101 gives 5050.
    // If the bar never fades, the loop ends after 200 rounds with fadedAt still 0.
    for (int i = 1; i <= 200 && !fadedAt; ++i) {
        frames(1, 50);
        if (player->uiStatus() == VPlayerAndroid::UI_STATUS_HIDE) fadedAt = int(clock->now() - started);
    }
    EXPECT_EQ(fadedAt, 5050) << "the first frame more than 5000 ms after the start";
    EXPECT_EQ(count(VPlayer::CONTRL_BAR_HIDE), 1u);
    // With its children shut off, the view itself gets the next press, so an invisible button
    // cannot act on it.
    EXPECT_FALSE(view->mouseChildren());
    // 12 frames of 42 ms are 504 ms, enough for the fade to finish.
    frames(12);
    EXPECT_NEAR(bar()->view()->alpha(), 0, 1e-9);

    // A press on the play button brings the bar back and does not pause.
    rt::Point play = stagePoint("playMc");
    click(play.x, play.y);
    EXPECT_EQ(player->uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PLAYING);
    // The count runs from build(), not from this press.
    EXPECT_EQ(count(VPlayer::CONTRL_BAR_SHOW), 2u);
    EXPECT_TRUE(view->mouseChildren());
    frames(12);
    EXPECT_NEAR(bar()->view()->alpha(), 1, 1e-9);

    // Now the button works: it pauses, with a pulse.
    click(play.x, play.y);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PAUSED);
    auto playMc = bar()->view()->getChildByName("playMc");
    frames(6, 50);  // 0.3 s from the press: the top of the pulse
    // The margin is wide because a frame need not fall exactly on the top of the pulse. The end is
    // checked tightly: the button must return to its own size and not grow with every press.
    EXPECT_NEAR(playMc->scaleX(), 1.1, 0.02);
    frames(8, 50);
    EXPECT_NEAR(playMc->scaleX(), 1.0, 1e-9);
}

TEST_F(PlayerTest, PointerMovesKeepTheBarUpAndAPauseBringsItBack) {
    build();
    playing();
    // Six rounds make 6 s, more than the 5 s limit, so the bar is still up only because each move
    // starts the wait afresh. The x changes every round to make each one a real move.
    for (int i = 0; i < 6; ++i) {
        frames(20, 50);  // 1 s
        input->move(kMouse, 700 + i, 500);
    }
    // Delivers the last move, which was made after the frames of its round.
    frames(1);
    EXPECT_EQ(player->uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
    // 5.5 s without a move, so the bar has to be gone.
    frames(110, 50);
    ASSERT_EQ(player->uiStatus(), VPlayerAndroid::UI_STATUS_HIDE);
    player->onActive(false);  // leaving the app pauses: the bar comes back at once
    frames(1);
    EXPECT_EQ(player->uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
}

// One stage is taller than 16:9 and one is wider, so the picture is limited once by the width and
// once by the height.
TEST_F(PlayerTest, FullScreenLetterboxesAndComesBackExactly) {
    struct Case {
        int w, h;
        rt::Rect rect;
        double barY;
    };
    // At 1024 wide the picture is 576 high, which leaves 96 above and below. At 1000 high it is
    // 1777.8 wide, which leaves 311.1 on each side. The bar stands 157 design units above the
    // bottom edge, scaled by width: y 684.3 on the first stage and 803.75 on the second.
    const std::vector<Case> cases = {
        {1024, 768, {0, 96, 1024, 576}, 768 - 157 * 1024 / 1920.0},
        {2400, 1000, {(2400 - 1000 * 16 / 9.0) / 2, 0, 1000 * 16 / 9.0, 1000}, 1000 - 157 * 2400 / 1920.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Each case needs a fresh player on its own stage, so the fixture is taken down and set up
        // again by hand. heard outlives that and is cleared, or the counts of 1 below would fail
        // in the second case.
        TearDown();
        SetUp();
        heard.clear();
        build(c.w, c.h);
        playing(kUrlA, 65);
        // The places before full screen, compared below without a margin: the way back has to
        // restore them exactly, with no rounding left over from scaling.
        const rt::Rect normal = player->videoRect();
        const double vx = view->x(), vy = view->y(), vs = view->scaleX();
        auto barView = bar()->view();
        const double bx = barView->x(), by = barView->y();

        bar()->toggleFullScreen();
        EXPECT_EQ(count(VPlayer::FULL_SCREEN), 1u);
        const rt::Rect& r = player->videoRect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-9);
        EXPECT_NEAR(r.y, c.rect.y, 1e-9);
        EXPECT_NEAR(r.width, c.rect.width, 1e-9);
        EXPECT_NEAR(r.height, c.rect.height, 1e-9);
        EXPECT_NEAR(barView->y(), c.barY, 1e-9);
        EXPECT_EQ(player->video()->viewport().y, r.y);
        // In full screen the view itself is neither moved nor scaled, so the bar carries the
        // screen's scale k and its thumb limits grow with it: 213 becomes 113.6 at 1024 wide and
        // 266.25 at 2400.
        EXPECT_EQ(view->x(), 0);
        EXPECT_EQ(view->scaleX(), 1);
        const double k = c.w / 1920.0;
        EXPECT_NEAR(bar()->thumbMin(), 213 * k, 1e-9);
        EXPECT_NEAR(bar()->thumbMax() - bar()->thumbMin(), 1560 * k - 41 * k, 0.5);

        bar()->toggleFullScreen();
        EXPECT_EQ(count(VPlayer::NORMAL_SCREEN), 1u);
        EXPECT_EQ(player->videoRect().x, normal.x);
        EXPECT_EQ(player->videoRect().y, normal.y);
        EXPECT_EQ(player->videoRect().width, normal.width);
        EXPECT_EQ(view->x(), vx);
        EXPECT_EQ(view->y(), vy);
        EXPECT_EQ(view->scaleX(), vs);
        EXPECT_EQ(barView->x(), bx);
        EXPECT_EQ(barView->y(), by);
        // Back in the view the limits are in design units again, the same on both stages.
        EXPECT_EQ(bar()->thumbMin(), 213);
        EXPECT_NEAR(bar()->thumbMax(), 1096, 0.5);
    }
}

TEST_F(PlayerTest, TheThumbDragsFrom213To1096AndAReleaseAnywhereSeeks) {
    build();
    playing(kUrlA, 65);
    auto thumb = bar()->view()->getChildByName("thumb");
    auto fill = bar()->view()->getChildByName("progressBar");
    EXPECT_EQ(thumb->x(), 213);
    rt::Point p = stagePoint("thumb");
    // Pressed 20 units beside the thumb's origin, so the drag does not start from the origin
    // itself.
    input->press(kMouse, p.x + 20, p.y);
    frames(1);
    EXPECT_TRUE(bar()->dragging());
    EXPECT_EQ(stream->calls().back(), "pause");
    // Both moves overshoot on purpose: the thumb stops at 213 and at 1096, and the 400 units
    // downwards neither shift it nor end the drag.
    input->move(kMouse, p.x - 300, p.y);
    frames(1);
    EXPECT_EQ(thumb->x(), 213);
    input->move(kMouse, p.x + 3000, p.y + 400);
    frames(1);
    EXPECT_EQ(thumb->x(), 1096);
    // The fill slides along with the thumb, its right edge under the thumb's middle: x plus width
    // equals 1096 plus half the thumb.
    EXPECT_NEAR(fill->x(), 1096 - fill->width() + 0.5 * thumb->width(), 1e-9);
    // Released far outside the view (the window gives its last point).
    input->release(kMouse, p.x + 3000, p.y + 400);
    frames(1);
    EXPECT_FALSE(bar()->dragging());
    // The far end is progress 1, so the seek goes to the full 65 s. It is the last call but one
    // because a resume follows it.
    EXPECT_EQ(stream->calls()[stream->calls().size() - 2], "seek 65");
    frames(1);
    EXPECT_EQ(player->status(), VPlayerAndroid::STATUS_PLAYING);
}

TEST_F(PlayerTest, TimeTexts) {
    build();
    struct Case {
        double duration, time;
        const char* text;
    };
    // The duration picks the form for both halves: minutes and seconds below an hour, hours in
    // front from 3600 s on, so 59 s reads 00:00:59 beside 01:02:05. Fractions are cut off, not
    // rounded: 65.9 gives 01:05. A negative time or NaN counts as 0. Hours may take three digits:
    // 400000 s is 111 h, 6 min and 40 s.
    const std::vector<Case> cases = {
        {0, 0, "00:00/00:00"},        {65.9, 65.9, "01:05/01:05"},  {3725, 3725, "01:02:05/01:02:05"},
        {3725, 59, "00:00:59/01:02:05"}, {3599, 59, "00:59/59:59"}, {120, -5, "00:00/02:00"},
        {120, std::nan(""), "00:00/02:00"}, {400000, 360000, "100:00:00/111:06:40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Hour mode lasts until a reset. Without this one, the 3599 s row would follow the 3725 s
        // rows and read 00:59:59.
        bar()->reset();
        if (c.duration > 0) bar()->setDuration(c.duration);
        bar()->setTime(c.time);
        EXPECT_EQ(bar()->timeText(), c.text);
    }
    // The last row had a duration over an hour, and nothing has reset the bar since.
    EXPECT_EQ(bar()->formatTime(0), "00:00:00") << "still in hour mode";
    bar()->reset();
    EXPECT_EQ(bar()->timeText(), "00:00/00:00");
    EXPECT_EQ(playFrame(), 1);
    bar()->setTime(30);  // no duration: the thumb stays at the start
    EXPECT_EQ(bar()->progress(), 0);
    bar()->setDuration(10);
    bar()->setTime(30);  // past the end: the thumb stops at the end
    EXPECT_EQ(bar()->progress(), 1);
}

TEST_F(PlayerTest, WithoutAPlaneTheVideoObjectShowsInTheViewAboveTheBackground) {
    build(1920, 1080, false);
    ASSERT_NE(player->normalVideo(), nullptr);
    EXPECT_EQ(player->video(), nullptr);
    // Index 1 is directly above the background and below the rest of the view, so the bar and the
    // loading view still cover the picture.
    EXPECT_EQ(view->getChildAt(1).get(), static_cast<rt::DisplayObject*>(player->normalVideo().get()));
    EXPECT_EQ(view->getChildAt(0)->name(), "vpBg");
    playing();
    stream->showPicture(0xFF3366CC);
    frames(1);
    namespace fs = std::filesystem;
    fs::create_directories("movie_shots");
    rt::Renderer::writeStagePng(*stage, "movie_shots/player_video_object.png");
    rt::BitmapData shot(1920, 1080);
    rt::Renderer::shared().renderStage(*stage, shot);
    // The colour has to come through exactly, with nothing blended over it at this point.
    EXPECT_EQ(shot.getPixel32(700, 500), 0xFF3366CCu) << "the picture in the hole";
    // Full screen fits the video object to the letterbox too.
    bar()->toggleFullScreen();
    EXPECT_EQ(player->normalVideo()->x(), 0);
    // On this stage the letterbox is the whole 1920x1080, and 1280 x 1.5 is 1920.
    EXPECT_EQ(player->normalVideo()->scaleX(), 1.5);
}

TEST_F(PlayerTest, ThePlaneShowsThroughTheHoleBeneathTheBarAndLoadingView) {
    build();
    player->playVideo(kUrlA);
    stream->sendMetaData(65, 1280, 720);
    frames(1);
    // The picture comes before the buffer is full, so this shot has the loading view on top of a
    // running plane.
    stream->showPicture(0xFF3366CC);
    namespace fs = std::filesystem;
    fs::create_directories("movie_shots");
    rt::Renderer::writeStagePng(*stage, "movie_shots/player_loading.png");
    stream->fillBuffer();
    stream->setTime(20);
    frames(3);
    rt::Renderer::writeStagePng(*stage, "movie_shots/player_plane.png");
    rt::BitmapData shot(1920, 1080);
    rt::Renderer::shared().renderStage(*stage, shot);
    // The view starts at x 52, so x 60 is on its left frame while x 300 lies in the hole. The
    // three points together fix the order: plane below, frame and bar above.
    EXPECT_EQ(shot.getPixel32(300, 400), 0xFF3366CCu) << "the plane in the hole";
    EXPECT_NE(shot.getPixel32(60, 400), 0xFF3366CCu) << "the frame covers the plane";
    EXPECT_NE(shot.getPixel32(300, 950), 0xFF3366CCu) << "the bar is drawn over the picture";
    bar()->toggleFullScreen();
    frames(1);
    // This shot is only for looking at; the full screen sizes are checked in a test of their own.
    rt::Renderer::writeStagePng(*stage, "movie_shots/player_full_screen.png");
}

}  // namespace
