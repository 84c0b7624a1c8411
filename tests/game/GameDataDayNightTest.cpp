/*
 * Presses the day and night switch twice under a fake clock and fake audio, and checks through a
 * listener that each press flips the flag, plays the sound and tells the new state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controller/sound/SoundCtrller.h"
#include "core/DayNightListener.h"
#include "rt/audio/FakeAudio.h"
#include "rt/time/Clock.h"

namespace {

// Records what each broadcast carried next to what the shared flag said at that moment.
class Switch : public rt::Object {
public:
    void onDayNight(core::DayNightData& d) {
        days.push_back(d.day);
        // Read during the broadcast on purpose: it matches d.day only if the flag is flipped
        // before the listeners are called.
        flags.push_back(core::DayNightListener::getInstance().isDay());
        messages.push_back(d.message);
    }
    std::vector<bool> days, flags;
    std::vector<std::string> messages;
};

TEST(GameDataDayNight, EachPressFlipsPlaysAndBroadcasts) {
    auto clock = std::make_shared<rt::VirtualClock>();
    rt::Clock::install(clock);
    auto audio = std::make_shared<rt::FakeAudio>();
    audio->setFallbackDuration(100);
    rt::Audio::install(audio);

    auto& flag = core::DayNightListener::getInstance();
    // The flag is a singleton, so the test needs day at the start, and two presses bring it back
    // to day.
    ASSERT_TRUE(flag.isDay());
    Switch sw;
    flag.addListener(&Switch::onDayNight, &sw);
    flag.change();
    flag.change();
    EXPECT_EQ(sw.days, (std::vector<bool>{false, true}));
    EXPECT_EQ(sw.flags, sw.days);
    EXPECT_EQ(sw.messages[0], "DAYNIGHT");
    int switchSounds = 0;
    for (auto& play : audio->plays()) switchSounds += play.id == "FX_SWITCH_DAY_NIGHT";
    EXPECT_EQ(switchSounds, 2);
    EXPECT_TRUE(flag.isDay());

    controller::sound::SoundCtrller::getInstance().stopFx("FX_SWITCH_DAY_NIGHT");
    rt::Audio::install(nullptr);
    rt::Clock::install(nullptr);
}

}  // namespace
