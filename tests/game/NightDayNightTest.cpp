/*
 * Checks that a day/night picture pair follows the shared day/night flag. Each test builds the
 * pair from two plain sprites, toggles the flag, then steps a virtual clock and reads the night
 * picture's alpha. The flag is a singleton that outlives each test, so the fixture has to hand it
 * back in the day state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "controller/sound/SoundCtrller.h"
#include "core/DayNightListener.h"
#include "rt/anim/Tweens.h"
#include "rt/audio/FakeAudio.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/time/Clock.h"
#include "ui/base/DayNight.h"

namespace {

using ui::base::DayNight;

class NightDayNightTest : public ::testing::Test {
protected:
    NightDayNightTest() : stage(200, 100), loop(stage) {
        rt::Clock::install(clock);
        audio->setFallbackDuration(100);
        rt::Audio::install(audio);
    }
    // The flag goes back to day first, so that tweens started by that change are also killed
    // before the audio and clock are uninstalled.
    ~NightDayNightTest() override {
        // change() toggles, hence the check: the fade test makes three changes and ends at night,
        // the other makes two and ends by day.
        if (!flag().isDay()) flag().change();
        rt::Tweens::killAll();
        controller::sound::SoundCtrller::getInstance().stopAllFxs();
        rt::Audio::install(nullptr);
        rt::Clock::install(nullptr);
    }

    static core::DayNightListener& flag() { return core::DayNightListener::getInstance(); }
    static std::shared_ptr<rt::Sprite> picture(uint32_t rgb) {
        auto p = std::make_shared<rt::Sprite>();
        p->graphics().beginFill(rgb);
        p->graphics().drawRect(0, 0, 200, 100);
        return p;
    }
    // Moves time before running the frame, so the whole step lands in a single frame.
    void advance(uint32_t ms) {
        clock->advance(ms);
        loop.runFrame();
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    std::shared_ptr<rt::FakeAudio> audio = std::make_shared<rt::FakeAudio>();
    rt::Stage stage;
    // Must stay declared after stage, which its constructor takes.
    rt::FrameLoop loop;
};

TEST_F(NightDayNightTest, NightPictureFadesWithTheFlag) {
    auto day = picture(0x87ceeb), night = picture(0x102040);
    auto pair = std::make_shared<DayNight>(day, night);
    stage.addChild(pair);
    ASSERT_EQ(pair->numChildren(), 2);
    EXPECT_EQ(pair->getChildAt(0), day);
    EXPECT_EQ(pair->getChildAt(1), night);  // night on top
    EXPECT_EQ(night->alpha(), 0);

    flag().change();  // night: fades in over 0.3 s
    EXPECT_EQ(night->alpha(), 0);
    advance(150);
    double reached = night->alpha();
    EXPECT_GT(reached, 0.05);
    EXPECT_LT(reached, 0.95);

    // Back to day within the fade: it turns round from where it stood.
    flag().change();
    EXPECT_DOUBLE_EQ(night->alpha(), reached);
    advance(1);
    EXPECT_LE(night->alpha(), reached);
    EXPECT_GT(night->alpha(), 0);
    // With the 1 ms above this makes 300 ms, the full fade time, although the fade back began from
    // a partial alpha.
    advance(299);
    EXPECT_EQ(night->alpha(), 0);

    flag().change();
    advance(300);
    EXPECT_EQ(night->alpha(), 1);
    EXPECT_EQ(day->alpha(), 1);  // the day picture never changes
}

TEST_F(NightDayNightTest, MadeAtNightStartsDarkAndSurvivesMissingPictures) {
    flag().change();
    auto night = picture(0x102040);
    DayNight pair(picture(0x87ceeb), night);
    EXPECT_EQ(night->alpha(), 1);

    // A missing picture leaves its part empty.
    DayNight noNight(picture(0x87ceeb), nullptr);
    DayNight noDay(nullptr, picture(0x102040));
    EXPECT_EQ(noNight.numChildren(), 1);
    EXPECT_EQ(noDay.numChildren(), 1);
    // These pairs were never added to the stage, yet must still follow the flag.
    flag().change();
    advance(300);
    EXPECT_EQ(night->alpha(), 0);
    EXPECT_EQ(noDay.night()->alpha(), 0);
    EXPECT_EQ(pair.className(), "ui.base.DayNight");
}

}  // namespace
