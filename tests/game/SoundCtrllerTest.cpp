/*
 * Checks how the sound controller plays effects and music against a fake audio in which each sound
 * lasts a set time. A test makes requests, lets milliseconds pass with run(), and then reads the
 * plays the fake has recorded: their start, volume, and whether they completed or were stopped.
 * Effects are registered under keys, music has a single place, and effects that may not overlap
 * wait in a list. The controller is shared by the tests, so music and mute flags are reset after
 * each one. The last test opens the built sound package instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/game/SoundFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "rt/core/Trace.h"

using controller::sound::SoundCtrller;
using controller::sound::SoundIds;

namespace {

class SoundCtrllerTest : public testbed::SoundFixture {
protected:
    // With 100 ms for each known sound, the times in the tests can be counted in hundreds. The
    // base class goes first.
    void SetUp() override {
        SoundFixture::SetUp();
        // As the package: every id the game asks for, and nothing else.
        for (auto& id : SoundIds::all()) fake->setDuration(id, 100);
    }
    // The controller is reset before the base class takes down its part.
    void TearDown() override {
        sc().showMusic("");
        sc().autoMute(false);
        sc().videoMute(false);
        SoundFixture::TearDown();
    }
    static SoundCtrller& sc() { return SoundCtrller::getInstance(); }
};

TEST_F(SoundCtrllerTest, ASecondPlayUnderTheSameKeyCutsTheFirstOffSilently) {
    int firstDone = 0, secondDone = 0;
    sc().showFx("FX_CLICK", 1, [&] { ++firstDone; });
    run(50);
    sc().showFx("FX_CLICK", 1, [&] { ++secondDone; });
    // Other keys overlap with it.
    sc().showFxWithId("belt", "FX_CLICK");
    // Three sounds now run side by side: the second click, the same sound under the key "belt",
    // and this one.
    sc().showFx("FX_EAT");
    run(200);

    auto clicks = playsOf("FX_CLICK");
    // Two plays under the sound's own key and one under "belt". Only the first was cut, at 50 of
    // its 100 ms, and its callback is dropped with it.
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_TRUE(clicks[0].stopped);
    EXPECT_FALSE(clicks[0].completed);
    EXPECT_TRUE(clicks[1].completed);
    EXPECT_TRUE(clicks[2].completed);
    EXPECT_TRUE(playsOf("FX_EAT")[0].completed);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_TRUE(sc().fxList().empty());
    EXPECT_EQ(rt::Trace::lines()[0], "[controller.sound.SoundCtrller] show fx,FX_CLICK");
}

TEST_F(SoundCtrllerTest, LoopCountsPlaysFromTheOffsetAndZeroNeverEnds) {
    int done = 0, started = 0;
    // Three plays, each starting 30 ms into the sound. The start callback comes once, inside the
    // call, and the end callback once, after the third play.
    sc().showFx(
        "FX_FIRE", 3, [&] { ++done; }, true, [&] { ++started; }, 30);
    EXPECT_EQ(started, 1);
    sc().showFx("FX_TRANS_BELT", 0, [&] { ADD_FAILURE() << "endless effect completed"; });
    run(1000);

    auto fire = playsOf("FX_FIRE");
    ASSERT_EQ(fire.size(), 3u);
    for (auto& p : fire) EXPECT_EQ(p.startMs, 30u);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sc().hasFx("FX_FIRE"));
    // A second holds about ten plays of 100 ms; nine leaves room for the edges.
    EXPECT_GE(playsOf("FX_TRANS_BELT").size(), 9u);
    EXPECT_TRUE(sc().hasFx("FX_TRANS_BELT"));
}

TEST_F(SoundCtrllerTest, StoppedAndFailedEffectsNeverCallBack) {
    int done = 0;
    sc().showFx("FX_BROADCAST1", 1, [&] { ++done; });
    run(20);
    sc().stopFx("FX_BROADCAST1");
    sc().stopFx("FX_NEVER_PLAYED");  // nothing to stop
    EXPECT_TRUE(playsOf("FX_BROADCAST1")[0].stopped);

    // Out of channels: the effect stays registered and never completes.
    fake->setFailPlays(true);
    // The failure is switched on for this one request, so the later ones are not affected by it.
    sc().showFx("FX_BROADCAST2", 1, [&] { ++done; });
    fake->setFailPlays(false);
    run(500);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(sc().hasFx("FX_BROADCAST2"));

    // An unknown id plays nothing and the caller carries on.
    sc().showFx("FX_NO_SUCH_SOUND");
    EXPECT_FALSE(playsOf("FX_NO_SUCH_SOUND")[0].started);
}

TEST_F(SoundCtrllerTest, MusicIsNotRestartedAndLoopsAtTheVolumeThenInForce) {
    sc().showMusic("BG_GAME");
    run(50);
    sc().showMusic("BG_GAME");
    ASSERT_EQ(playsOf("BG_GAME").size(), 1u);
    EXPECT_DOUBLE_EQ(playsOf("BG_GAME")[0].volume, 0.64);

    sc().autoMute(true);
    // 50 + 60 = 110 ms, just past the end at 100. The second play therefore starts while the
    // controller is muted and takes volume 0.
    run(60);  // ends and plays again, muted
    auto plays = playsOf("BG_GAME");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].completed);
    EXPECT_EQ(plays[1].startMs, 0u);
    EXPECT_DOUBLE_EQ(plays[1].volume, 0);
    sc().autoMute(false);

    // To a world and back: the hall music starts again from its beginning.
    sc().showMusic("BG_AIJI");
    sc().showMusic("BG_GAME");
    plays = playsOf("BG_GAME");
    // The first play ended by itself, the second was cut off by the other music, and the third is
    // the new start.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_TRUE(plays[1].stopped);
    EXPECT_EQ(plays[2].startMs, 0u);
    EXPECT_TRUE(playsOf("BG_AIJI")[0].stopped);
}

TEST_F(SoundCtrllerTest, MusicWhoseSoundIsMissingStaysSilent) {
    sc().showMusic("BG_START");
    sc().showMusic("BG_MISSING");
    EXPECT_TRUE(playsOf("BG_START")[0].stopped);
    run(300);
    sc().showMusic("BG_MISSING");
    auto missing = playsOf("BG_MISSING");
    // Asking for the same missing music again makes no second attempt; its id still counts as the
    // current music.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_FALSE(missing[0].started);
    EXPECT_EQ(sc().music().sound_id(), "BG_MISSING");

    sc().showMusic("BG_START");
    EXPECT_TRUE(playsOf("BG_START").back().started);
}

TEST_F(SoundCtrllerTest, MutingSetsVolumeZeroWhileSoundsPlayOn) {
    sc().showMusic("BG_GAME");
    sc().showFx("FX_FIRE", 0);
    sc().autoMute(true);
    sc().showFx("FX_LAMP");
    EXPECT_DOUBLE_EQ(sc().bgVolume(), 0);
    EXPECT_DOUBLE_EQ(sc().fxVolume(), 0);
    EXPECT_DOUBLE_EQ(playsOf("FX_LAMP")[0].volume, 0);

    // Either flag keeps it silent.
    sc().videoMute(true);
    sc().autoMute(false);
    EXPECT_DOUBLE_EQ(sc().fxVolume(), 0);
    sc().videoMute(false);

    auto music = playsOf("BG_GAME")[0];
    auto fire = playsOf("FX_FIRE")[0];
    EXPECT_FALSE(music.stopped);
    EXPECT_FALSE(fire.stopped);
    // The first change comes from muting. The last comes after both flags are off, and gives music
    // and effects back their own levels, 0.64 and 1.
    EXPECT_EQ(music.volumeChanges.front(), 0);
    EXPECT_DOUBLE_EQ(music.volumeChanges.back(), 0.64);
    EXPECT_EQ(fire.volumeChanges.front(), 0);
    EXPECT_DOUBLE_EQ(fire.volumeChanges.back(), 1);
}

TEST_F(SoundCtrllerTest, ExclusiveRequestsPlayOneAfterAnother) {
    fake->setDuration("FX_WELCOME", 100);
    fake->setDuration("FX_TEL", 300);
    std::vector<std::string> order;
    // Builds a callback that keeps its own copy of the text and adds it to order, so the list
    // shows the sequence of starts and ends.
    auto note = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
    sc().showFx("FX_WELCOME", 1, note("welcome done"), false, note("welcome start"));
    // The false marks a request that may not overlap. The welcome is still playing, so this one
    // waits.
    sc().showFx("FX_TEL", 1, note("tel done"), false, note("tel start"));
    EXPECT_TRUE(sc().isFxPlaying());
    EXPECT_EQ(sc().appendList().size(), 1u);
    // The true lets this one overlap: it starts at once and does not join the queue.
    sc().showFx("FX_CLICK", 1, {}, true, note("click start"));

    run(100);
    EXPECT_EQ(order, (std::vector<std::string>{"welcome start", "click start", "welcome done", "tel start"}));
    EXPECT_EQ(playsOf("FX_TEL")[0].atMs, 100u);
    run(300);
    EXPECT_EQ(order.back(), "tel done");
    EXPECT_FALSE(sc().isFxPlaying());

    // Stopping the playing one lets the next waiting one start.
    sc().showFx("FX_WELCOME", 1, {}, false);
    sc().showFx("FX_TEL", 1, {}, false);
    sc().stopFx("FX_WELCOME");
    EXPECT_EQ(playsOf("FX_TEL").size(), 2u);

    // Clearing everything drops the queue too.
    sc().showFx("FX_WELCOME", 1, {}, false);
    // At this point one sound plays and another waits behind it, so the call has both to clear.
    sc().stopAllFxs();
    EXPECT_TRUE(sc().appendList().empty());
    EXPECT_FALSE(sc().isFxPlaying());
    EXPECT_TRUE(sc().fxList().empty());
    EXPECT_TRUE(playsOf("FX_TEL")[1].stopped);
}

TEST_F(SoundCtrllerTest, CallbacksOfAGoneObjectAreSkipped) {
    int done = 0;
    auto owner = std::make_shared<rt::Object>();
    // The callback is tied to the owner. When the owner is gone the sound still runs to its end
    // and is taken off the list, but nothing is called.
    sc().showFx("FX_TEL", 1, {[&] { ++done; }, owner.get()});
    owner.reset();
    run(200);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(sc().hasFx("FX_TEL"));
}

TEST_F(SoundCtrllerTest, PlayQueenPlaysEachIdOnceInOrder) {
    bool done = false;
    // The repeated id is played twice, once for each entry. The plays start at 0, 100 and 200 ms,
    // and the callback follows the last one, within the 400 ms.
    sc().playQueen({"FX_PUZZLE_RIGHT", "FX_PUZZLE_RIGHT", "FX_PUZZLE_COMPLETE"}, [&] { done = true; });
    run(400);
    ASSERT_EQ(fake->plays().size(), 3u);
    EXPECT_EQ(fake->plays()[1].atMs, 100u);
    EXPECT_EQ(fake->plays()[2].id, "FX_PUZZLE_COMPLETE");
    EXPECT_EQ(fake->plays()[2].atMs, 200u);
    EXPECT_TRUE(done);
}

// Uses the real package and no fixture. A missing index ends the test at once, while missing
// sounds are all reported one by one.
TEST(SoundPackageTest, HasASoundForEveryId) {
    std::string dir = std::string(ASSETS_DIR) + "/sound";
    ASSERT_TRUE(std::filesystem::exists(dir + "/index.json")) << "build the assets target first";
    auto audio = rt::openAudio(dir, true);
    for (auto& id : SoundIds::all()) EXPECT_TRUE(audio->has(id)) << id;
    rt::Trace::clear();
}

}  // namespace
