/*
 * Checks when, how often and on which thread a sound reports its end, through a fake, a headless
 * and a mixer backend. Most tests install the fake with a virtual clock, so time moves just when
 * frame() advances it, and completions are looked for after the frame's drain and update. One
 * mixer test waits in real time instead and drains the main queue until the reports have come.
 * Clock, Trace and the installed Audio are global, so the fixtures set them up before a test and
 * reset them after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "rt/audio/Audio.h"
#include "rt/audio/FakeAudio.h"
#include "rt/audio/MixerAudio.h"
#include "rt/audio/SilentAudio.h"
#include "rt/audio/SoundGen.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/time/Clock.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

// Matches a substring in any line since the last Trace::clear(), so a test with several cases has
// to clear between them.
bool traced(const std::string& part) {
    for (auto& l : Trace::lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// Counts a channel's completions.
struct Completions {
    int count = 0;
    std::thread::id thread;
    // The listener captures this, so the counter must stay in place for as long as the channel can
    // still complete.
    void watch(const SoundChannelPtr& ch) {
        ch->listen(Event::SOUND_COMPLETE, [this](Event&) {
            ++count;
            thread = std::this_thread::get_id();
        });
    }
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::install(clock);
        Trace::clear();
        fake = std::make_shared<FakeAudio>();
        Audio::install(fake);
    }
    void TearDown() override {
        Audio::install(nullptr);
        Clock::install(nullptr);
        Trace::clear();
    }
    // What the frame loop does between frames.
    void frame(uint32_t ms) {
        // The clock moves first, so a sound that ends exactly at the new time is due in this same
        // frame.
        clock->advance(ms);
        MainQueue::drain();
        Audio::update();
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<FakeAudio> fake;
};

TEST_F(AudioTest, CompletesOnceWhenItsRemainingLengthHasPassed) {
    // doneAfter is length minus startMs, held at zero: 100 - 40 = 60, while a start at 500 leaves
    // nothing to play.
    struct Case {
        uint32_t length, startMs, doneAfter;
    } cases[] = {
        {100, 0, 100}, {100, 40, 60}, {100, 100, 0},  // started at its end
        {100, 500, 0},                                // started past its end
        {0, 0, 0},
    };
    // The cases share one clock, so lengths count from the moment of play(). The first case leaves
    // the clock at 99 + 1 + 1000 = 1100, and the second is due at 1160.
    for (auto& tc : cases) {
        fake->setDuration("FX_A", tc.length);
        auto ch = Audio::instance().play("FX_A", tc.startMs);
        ASSERT_TRUE(ch);
        Completions done;
        done.watch(ch);
        if (tc.doneAfter > 0) {
            // One millisecond early must give nothing and the next must complete, which pins the
            // end to the exact millisecond.
            frame(tc.doneAfter - 1);
            EXPECT_EQ(done.count, 0) << tc.length << "/" << tc.startMs;
            EXPECT_TRUE(ch->playing());
            frame(1);
        } else {
            frame(0);
        }
        EXPECT_EQ(done.count, 1) << tc.length << "/" << tc.startMs;
        EXPECT_FALSE(ch->playing());
        frame(1000);
        EXPECT_EQ(done.count, 1) << "a second completion";
        EXPECT_TRUE(fake->plays().back().completed);
    }
}

TEST_F(AudioTest, NothingIsDeliveredInsidePlayNorToASoundStartedByACompletion) {
    // With no length the sound is due at once, so nothing but the rule that completions wait for a
    // poll holds it back.
    fake->setDuration("FX_A", 0);
    int calls = 0;
    std::function<void()> start = [&] {
        auto ch = Audio::instance().play("FX_A");
        ch->listen(Event::SOUND_COMPLETE, [&](Event&) {
            ++calls;
            start();  // loop by replaying, as music does
        });
    };
    start();
    EXPECT_EQ(calls, 0) << "completion inside play()";
    frame(0);
    // If a replay were completed in the poll that started it, this zero-length loop would never
    // leave Audio::update().
    EXPECT_EQ(calls, 1) << "a replay made in a handler waits for the next poll";
    frame(0);
    EXPECT_EQ(calls, 2);
}

TEST_F(AudioTest, StoppedAndFailedPlaysNeverComplete) {
    fake->setDuration("FX_A", 50);
    fake->setDuration("FX_B", 50);
    auto a = Audio::instance().play("FX_A");
    auto b = Audio::instance().play("FX_B");
    Completions doneA, doneB;
    doneA.watch(a);
    doneB.watch(b);
    // Both end in the same poll; A's handler stops B first.
    a->listen(Event::SOUND_COMPLETE, [&](Event&) { b->stop(); });
    auto c = Audio::instance().play("FX_A");
    Completions doneC;
    doneC.watch(c);
    // All three sounds start at 0 and would end at 50. C is stopped at 10; the next frame jumps to
    // 110, where A and B are due together.
    frame(10);
    c->stop();
    frame(100);
    EXPECT_EQ(doneA.count, 1);
    EXPECT_EQ(doneB.count, 0);
    EXPECT_EQ(doneC.count, 0);
    EXPECT_TRUE(fake->plays()[1].stopped);
    EXPECT_TRUE(fake->plays()[2].stopped);
    EXPECT_FALSE(fake->plays()[2].completed);
    EXPECT_EQ(fake->pending(), 0u);

    fake->setFailPlays(true);
    EXPECT_EQ(Audio::instance().play("FX_A"), nullptr);
    EXPECT_EQ(Audio::instance().play("FX_NOPE"), nullptr);
    EXPECT_TRUE(traced("FX_NOPE"));
    EXPECT_EQ(fake->pending(), 0u);
    // Three plays from above plus the two refused ones: a refused play is recorded too, with
    // started left false.
    ASSERT_EQ(fake->plays().size(), 5u);
    EXPECT_FALSE(fake->plays()[3].started);
    EXPECT_FALSE(fake->plays()[4].started);
}

TEST_F(AudioTest, RecordsOffsetsAndVolumeChanges) {
    fake->setFallbackDuration(1000);
    clock->set(250);
    // The offset into the sound (300) and the clock time of the call (250) are recorded as
    // separate values.
    auto ch = Audio::instance().play("FX_ANY", 300, 0.64);
    ch->setVolume(0);
    ch->setVolume(1.5);
    ch->setVolume(NAN);
    EXPECT_EQ(ch->volume(), 1);
    EXPECT_TRUE(traced("NaN"));
    ch->stop();
    ch->setVolume(0.5);  // a stopped channel still keeps a volume

    ASSERT_EQ(fake->plays().size(), 1u);
    const auto& p = fake->plays()[0];
    EXPECT_EQ(p.id, "FX_ANY");
    EXPECT_EQ(p.startMs, 300u);
    EXPECT_EQ(p.atMs, 250u);
    EXPECT_DOUBLE_EQ(p.volume, 0.64);
    // 1.5 is cut to 1, the NaN call also adds a 1, and the 0.5 set after stop() is still recorded.
    // The volume given to play() is not part of this list.
    EXPECT_EQ(p.volumeChanges, (std::vector<double>{0, 1, 1, 0.5}));
    EXPECT_TRUE(p.stopped);
    EXPECT_TRUE(Audio::instance().has("FX_OTHER"));
}

class TempDir {
public:
    explicit TempDir(const std::string& name)
        : path_(fs::temp_directory_path() / ("rt-audio-" + std::to_string(getpid()) + "-" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

// A generated two-sound package, plus an entry whose file is not a WAV.
void writeTinyPackage(const std::string& dir) {
    std::vector<soundgen::SoundDef> defs;
    std::string error;
    // A failed ASSERT returns from this helper alone, which is why it is void; the calling test
    // carries on.
    ASSERT_TRUE(
        soundgen::parse("sound FX_SHORT\n"
                        "tone freq=880 len=60 release=20\n"
                        "sound FX_LONG\n"
                        "tone freq=440 len=300 release=0\n",
                        "tiny", defs, error))
        << error;
    ASSERT_TRUE(soundgen::writePackage(defs, dir, error)) << error;
    std::ofstream(dir + "/FX_BAD.wav") << "not a wav";
    std::ifstream in(dir + "/index.json");
    nlohmann::json index = nlohmann::json::parse(in);
    // The length stands in the index alone, since the file holds no audio to measure. The mixer
    // test relies on these 120 ms.
    index["sounds"]["FX_BAD"] = {{"file", "FX_BAD.wav"}, {"lengthMs", 120}};
    std::ofstream(dir + "/index.json") << index.dump();
}

TEST_F(AudioTest, HeadlessBackendCompletesSoundsOfThePackage) {
    TempDir dir("silent");
    writeTinyPackage(dir.str());
    auto audio = openAudio(dir.str(), true);
    ASSERT_TRUE(dynamic_cast<SilentAudio*>(audio.get()));
    Audio::install(audio);
    // 60 ms of tone plus 20 ms of release.
    EXPECT_EQ(Audio::instance().lengthMs("FX_SHORT"), 80u);
    EXPECT_EQ(Audio::instance().play("FX_MISSING"), nullptr);
    EXPECT_TRUE(traced("FX_MISSING"));

    auto ch = Audio::instance().play("FX_SHORT");
    Completions done;
    done.watch(ch);
    frame(79);
    EXPECT_EQ(done.count, 0);
    frame(1);
    EXPECT_EQ(done.count, 1);
}

TEST_F(AudioTest, MissingOrDamagedIndexGivesAnEmptyPackage) {
    TempDir dir("damaged");
    struct Case {
        const char* index;  // null: no index file
        const char* traceHas;
        // How many entries survive loading. In the last case four of five are unusable (a path
        // leading out of the directory, a negative length, no length, an id with a space), and
        // they must not take the good one with them.
        size_t entries;
    } cases[] = {
        {nullptr, "cannot open", 0},
        {"{ not json", "not a sound index", 0},
        {R"({"sounds": []})", "not a sound index", 0},
        {R"({"sounds": {"FX_A": {"file": "../x.wav", "lengthMs": 5}, "FX_B": {"file": "b.wav", "lengthMs": -1},
            "FX_C": {"file": "c.wav"}, "bad id": {"file": "d.wav", "lengthMs": 5},
            "FX_OK": {"file": "ok.wav", "lengthMs": 5}}})",
         "FX_A", 1},
    };
    for (auto& tc : cases) {
        // Two cases in a row expect the same message, so a line left from the first would satisfy
        // the second.
        Trace::clear();
        fs::remove(dir.str() + "/index.json");
        if (tc.index) std::ofstream(dir.str() + "/index.json") << tc.index;
        SoundPackage p;
        p.load(dir.str());
        EXPECT_EQ(p.entries().size(), tc.entries) << (tc.index ? tc.index : "none");
        EXPECT_TRUE(traced(tc.traceHas)) << tc.traceHas;
    }
}

// The mixer backend on SDL's "dummy" driver: the mixer thread really runs,
// so this checks that its report comes back through the main queue.
class MixerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        if (const char* d = getenv("SDL_AUDIODRIVER")) savedDriver = d;
        // SDL reads this variable when audio is opened, so it has to be set before openAudio().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeTinyPackage(dir.str());
        audio = openAudio(dir.str(), false);
        // Skipping here leaves out the test body but still runs TearDown(), which restores the
        // environment.
        if (!dynamic_cast<MixerAudio*>(audio.get())) GTEST_SKIP() << "no dummy audio driver";
        Audio::install(audio);
    }
    void TearDown() override {
        // The global reference and the fixture's own both go before the driver setting and the
        // clock are put back.
        Audio::install(nullptr);
        audio.reset();
        if (savedDriver)
            setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        AudioTest::TearDown();
    }
    // Drains the main queue until `done`, waiting between tries.
    bool drainUntil(const std::function<bool()>& done) {
        // Gives up after 4000 sleeps of 2 ms, at least 8 seconds. The second check of done()
        // avoids a sleep once the report is in.
        for (int i = 0; i < 4000 && !done(); ++i) {
            MainQueue::drain();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    TempDir dir{"mixer"};
    std::shared_ptr<Audio> audio;
    std::optional<std::string> savedDriver;
};

TEST_F(MixerTest, CompletionArrivesOnTheMainThreadThroughTheQueue) {
    auto stopped = Audio::instance().play("FX_LONG");
    auto ch = Audio::instance().play("FX_SHORT");
    // Starting at 250 of 300 ms leaves 50 ms to play.
    auto offset = Audio::instance().play("FX_LONG", 250);
    ASSERT_TRUE(ch && stopped && offset);
    Completions done, doneStopped, doneOffset;
    done.watch(ch);
    doneStopped.watch(stopped);
    doneOffset.watch(offset);
    stopped->stop();
    ch->setVolume(0.3);
    // Holds however far the mixer thread has got, because this thread has not drained the queue
    // yet.
    EXPECT_EQ(done.count, 0);
    ASSERT_TRUE(drainUntil([&] { return done.count > 0 && doneOffset.count > 0; }));
    EXPECT_EQ(done.thread, std::this_thread::get_id());
    EXPECT_FALSE(ch->playing());
    // Further drains would bring out a second report if one were queued.
    for (int i = 0; i < 20; ++i) MainQueue::drain();
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(doneOffset.count, 1);
    EXPECT_EQ(doneStopped.count, 0);
}

TEST_F(MixerTest, ManyAtOnceAndAnUnreadableFilePlaysSilently) {
    std::vector<SoundChannelPtr> chans;
    for (int i = 0; i < 32; ++i) chans.push_back(Audio::instance().play("FX_LONG"));
    for (auto& c : chans) EXPECT_TRUE(c);

    auto bad = Audio::instance().play("FX_BAD");
    ASSERT_TRUE(bad);
    EXPECT_TRUE(traced("FX_BAD"));
    Completions done;
    done.watch(bad);
    // The undecodable sound is timed by the virtual clock with the length from the index: 119 + 1
    // = 120 ms.
    frame(119);
    EXPECT_EQ(done.count, 0);
    frame(1);
    EXPECT_EQ(done.count, 1);
    for (auto& c : chans) c->stop();
}

}  // namespace
