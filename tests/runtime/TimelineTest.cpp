/*
 * Drives timeline clips built from the JSON art in kDoc through a real Stage and FrameLoop, on a
 * virtual clock and with audio that only records. The fixture loads the art and registers the
 * classes once, then gives each test a fresh stage, loop and log. Frame scripts, listeners,
 * constructors and sounds write to that one log through note(), so a test can check the order of
 * events across clips by comparing a single string. Playback moves only when frames() runs the
 * loop, while a goto acts at once. Messages about clamped or refused art are read from Trace.
 */
#include <gtest/gtest.h>

#include "rt/assets/Library.h"
#include "rt/audio/Audio.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Clock.h"
#include "rt/timeline/ArtCopy.h"
#include "rt/timeline/MovieClip.h"

using namespace rt;

namespace {

// Symbols of these tests; every name starts with "tl.".
const char* kDoc = R"({"symbols": {
  "tl.Four": {"frames": 4},
  "tl.Kid": {"frames": 2},
  "tl.Three": {"frames": 3, "layers": [
    {"spans": [{"from": 1, "to": 3, "name": "back", "shapes": [{"type": "rect", "w": 10, "h": 10, "fill": "#000000"}]}]},
    {"spans": [{"from": 2, "to": 3, "name": "kid", "symbol": "tl.Kid"}]},
    {"spans": [{"from": 1, "to": 3, "name": "front", "shapes": [{"type": "rect", "w": 5, "h": 5, "fill": "#ffffff"}]}]}
  ]},
  "tl.Bin": {"frames": 3, "layers": [
    {"spans": [{"from": 1, "to": 3, "name": "back", "shapes": [{"type": "rect", "w": 10, "h": 10, "fill": "#000000"}]}]},
    {"spans": [
      {"from": 1, "name": "front", "symbol": "tl.Kid"},
      {"from": 2, "name": "front", "symbol": "tl.Kid"},
      {"from": 3, "name": "front", "symbol": "tl.Kid"}]},
    {"spans": [{"from": 2, "to": 3, "name": "lid", "symbol": "tl.Kid"}]}
  ]},
  "tl.OneShot": {"frames": 3, "actions": [{"frame": 3, "do": "parentGotoAndStop", "to": 1}]},
  "tl.Toy": {"frames": 2, "stopped": true, "layers": [
    {"spans": [{"from": 2, "name": "shot", "symbol": "tl.OneShot"}]}
  ]},
  "tl.Switch": {"frames": 3, "stopped": true, "layers": [
    {"spans": [{"from": 2, "symbol": "tl.Widget"}]},
    {"spans": [{"from": 2, "name": "gadget", "symbol": "tl.Gadget"}]}
  ]},
  "tl.Gadget": {"frames": 2, "layers": [
    {"spans": [{"from": 1, "to": 2, "name": "dot", "symbol": "tl.Kid"}]}
  ]},
  "tl.Inner": {"frames": 2, "actions": [{"frame": 1, "do": "sound", "id": "inner"}]},
  "tl.Outer": {"frames": 3, "layers": [{"spans": [{"from": 1, "to": 3, "name": "inner", "symbol": "tl.Inner"}]}],
    "actions": [{"frame": 1, "do": "sound", "id": "outer"}, {"frame": 1, "do": "gotoAndPlay", "to": 2},
                {"frame": 2, "do": "sound", "id": "outer2"}]},
  "tl.Stops": {"frames": 4, "actions": [{"frame": 3, "do": "stop"}]},
  "tl.Pinger": {"frames": 2, "actions": [{"frame": 2, "do": "dispatch", "event": "ping", "bubbles": true},
                                         {"frame": 2, "do": "sound", "id": "snd"}]},
  "tl.Tween": {"frames": 5, "layers": [
    {"spans": [{"from": 1, "to": 5, "name": "t", "x": 0, "scaleX": -1, "tween": true,
                "shapes": [{"type": "ellipse", "rx": 4, "ry": 4, "fill": "#ff0000"}],
                "keys": [{"frame": 5, "x": 100, "alpha": 0.5}]}]}
  ]},
  "tl.Self": {"layers": [{"spans": [{"from": 1, "symbol": "tl.Self"}]}]},
  "tl.Loop": {"layers": [{"spans": [{"from": 1, "name": "again", "symbol": "tl.Loop"}]}]},
  "tl.PingPong": {"frames": 3, "stopped": true, "actions": [{"frame": 2, "do": "gotoAndStop", "to": 3},
                                                            {"frame": 3, "do": "gotoAndStop", "to": 2}]}
}})";

// Points at the running test's log_ and is null between tests. Free functions, constructors and
// the audio stub can thus log without knowing the fixture.
std::vector<std::string>* g_log = nullptr;

void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// Records the sounds timeline actions start.
class RecordingAudio : public Audio {
public:
    // Logs the id for order checks and keeps the volume apart, so the log strings stay free of
    // numbers. There is no channel to hand out, so the result is null.
    SoundChannelPtr play(const std::string& id, uint32_t, double volume) override {
        note("sound " + id);
        volumes.push_back(volume);
        return nullptr;
    }
    bool has(const std::string&) const override { return true; }
    uint32_t lengthMs(const std::string&) const override { return 0; }
    std::vector<double> volumes;
};

struct Widget : Sprite {};

// Takes its counts inside the constructor body, after the MovieClip base has been built, to show
// which children class code can already see at that point.
struct Gadget : MovieClip {
    Gadget() : MovieClip("tl.Gadget") {
        childrenInCtor = numChildren();
        dotInCtor = getChildByName("dot") != nullptr;
    }
    // -1 can't be a child count, so it differs from "ran and saw none".
    int childrenInCtor = -1;
    bool dotInCtor = false;
};

// The logged frame tells how far the base constructor's frame actions had moved the playhead
// before this body ran.
struct Outer : MovieClip {
    Outer() : MovieClip("tl.Outer") {
        note("ctor on " + std::to_string(currentFrame()));
        stop();
    }
};

// A registered class whose art places the same class on frame 1, so building one asks for another
// without end unless the runtime refuses.
struct Loop : MovieClip {
    Loop() : MovieClip("tl.Loop") {}
};

// Lists the children in container order, from index 0 up, so one string checks both which children
// exist and how they stack.
std::string names(const Container& c) {
    std::string out;
    for (auto& ch : c.children()) out += (out.empty() ? "" : " ") + ch->name();
    return out;
}

bool traced(const std::string& fragment) {
    for (auto& l : Trace::lines())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

class Timeline : public ::testing::Test {
protected:
    // The static initialiser runs once per process, because the registry and the library outlive a
    // single test. If the art fails to load, the result stays false and the assertion stops every
    // test of the fixture.
    void SetUp() override {
        static bool once = [] {
            ClassRegistry::add<Widget>("tl.Widget");
            ClassRegistry::add<Gadget>("tl.Gadget");
            ClassRegistry::add<Outer>("tl.Outer");
            ClassRegistry::add<Loop>("tl.Loop");
            return Library::instance().loadJson(kDoc, "timeline-test").ok;
        }();
        ASSERT_TRUE(once);
        clock_ = std::make_shared<VirtualClock>();
        Clock::install(clock_);
        audio_ = std::make_shared<RecordingAudio>();
        Audio::install(audio_);
        stage_ = std::make_unique<Stage>(640, 360);
        loop_ = std::make_unique<FrameLoop>(*stage_);
        g_log = &log_;
        Trace::clear();
    }
    void TearDown() override {
        // The log is cut off first, so whatever clips do while they are torn down goes nowhere.
        // The loop goes before the stage it was built on, and both go before the audio and the
        // clock are uninstalled.
        g_log = nullptr;
        loop_.reset();
        stage_.reset();
        Audio::install(nullptr);
        Clock::install(nullptr);
        Trace::clear();
    }
    // Moves virtual time forward before each step, so a test never waits for real time and gives
    // the same result on each run.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_->advance(42);
            loop_->runFrame();
        }
    }
    std::shared_ptr<MovieClip> clip(const std::string& symbol, bool onStage = true) {
        auto c = std::make_shared<MovieClip>(symbol);
        if (onStage) stage_->addChild(c);
        return c;
    }
    // Empties the log as it reads it, so each expectation sees only what happened since the last
    // call.
    std::string takeLog() {
        std::string out;
        for (auto& s : log_) out += (out.empty() ? "" : ", ") + s;
        log_.clear();
        return out;
    }

    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<RecordingAudio> audio_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<FrameLoop> loop_;
    std::vector<std::string> log_;
};

// Follows one four-frame clip through playing, gotos, stops and swapped scripts, so each step
// starts from the frame the step before it left.
TEST_F(Timeline, FrameActionsRunOncePerArrivalByTheirRules) {
    auto c = clip("tl.Four");
    MovieClip* raw = c.get();
    for (int f = 1; f <= 4; ++f)
        c->addFrameScript(f, [raw, f] { note("a" + std::to_string(f) + "@" + std::to_string(raw->currentFrame())); });
    c->listen(
        Event::ENTER_FRAME, [](Event&) { note("enterFrame"); }, c.get());
    EXPECT_EQ(takeLog(), "") << "an action added for the frame shown does not run now";

    frames(1);
    EXPECT_EQ(takeLog(), "enterFrame, a2@2") << "the per-frame event comes before the action";

    c->gotoAndStop(2);
    EXPECT_EQ(takeLog(), "") << "a goto to the frame shown runs nothing";
    EXPECT_FALSE(c->isPlaying());
    c->gotoAndStop(4);
    EXPECT_EQ(takeLog(), "a4@4") << "runs before the goto returns";
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 4) << "next frame on the last frame stays";
    EXPECT_EQ(takeLog(), "");

    // Play from a frame whose action stopped the clip moves on without it.
    c->addFrameScript(3, [raw] {
        note("stop3");
        raw->stop();
    });
    // The goto starts playback, but the script of frame 3 runs inside the call and stops the clip
    // again before it returns.
    c->gotoAndPlay(3);
    EXPECT_EQ(takeLog(), "stop3");
    EXPECT_FALSE(c->isPlaying());
    c->play();
    // From frame 3 the first step reaches 4 and the second wraps to 1. "stop3" is absent because
    // leaving a frame does not run its script.
    frames(2);
    EXPECT_EQ(takeLog(), "enterFrame, a4@4, enterFrame, a1@1") << "wrapping to frame 1 runs its action again";

    // The playhead's action runs only if the clip is still on that frame, and
    // not when code replaced it meanwhile.
    std::function<void()> onFrame;
    c->listen(
        Event::ENTER_FRAME,
        [&](Event&) {
            if (onFrame) onFrame();
        },
        c.get());
    // The step moves the playhead from 1 to 2, then the handler jumps to 4 and a4 runs inside that
    // goto. The action of frame 2 is dropped, since the clip has left it.
    onFrame = [raw] { raw->gotoAndPlay(4); };
    frames(1);
    EXPECT_EQ(takeLog(), "enterFrame, a4@4");
    // Here the playhead has already wrapped from 4 to 1 when the handler swaps the script. Neither
    // the old script nor the new one runs for this arrival; "new1" first shows up on the next one,
    // at the end of the test.
    onFrame = [raw] { raw->addFrameScript(1, [] { note("new1"); }); };
    frames(1);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(takeLog(), "enterFrame");
    onFrame = nullptr;

    // Out-of-range targets go to the nearest end, 9 to 4 and -3 to 1. Both are real arrivals, so
    // both frames run their scripts.
    c->gotoAndStop(9);
    EXPECT_EQ(c->currentFrame(), 4);
    EXPECT_TRUE(traced("gotoAndStop(9) clamped to 4"));
    c->gotoAndPlay(-3);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(takeLog(), "a4@4, new1");
}

TEST_F(Timeline, NewClipShowsFrameOneInTheFrameItIsMade) {
    auto before = clip("tl.Four");
    frames(1);
    EXPECT_EQ(before->currentFrame(), 2);

    // Made and stopped in one frame (here in the input step): never frame 2.
    std::shared_ptr<MovieClip> made;
    // The hook runs inside runFrame(), so the clip appears partway through a frame. The check on
    // made lets it build just one clip, however often the hook is called.
    loop_->setInputHook([&] {
        if (!made) {
            made = clip("tl.Four");
            made->stop();
        }
    });
    frames(1);
    EXPECT_EQ(made->currentFrame(), 1);
    made->play();
    frames(1);
    EXPECT_EQ(made->currentFrame(), 2);

    // Made in the input step and left playing: frame 1 is still shown once.
    std::shared_ptr<MovieClip> late;
    loop_->setInputHook([&] {
        if (!late) late = clip("tl.Four");
    });
    frames(1);
    EXPECT_EQ(late->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(late->currentFrame(), 2);
    // The hook captures locals of this test by reference, and the loop lives on until TearDown, so
    // it must be dropped before they go out of scope.
    loop_->setInputHook(nullptr);
}

// A three-frame parent whose "kid" spans frames 2-3.
TEST_F(Timeline, ChildKeepsOneInstanceForItsSpan) {
    // Each row starts from a new parent, so rows don't depend on each other. Playing from 3 to 1
    // is the wrap at the end of the three-frame clip.
    struct Case {
        int from, to;
        bool byPlayhead;
        enum { Kept, Gone, Fresh } expect;
    } cases[] = {
        {2, 3, false, Case::Kept}, {2, 3, true, Case::Kept},   {3, 2, false, Case::Kept}, {3, 1, false, Case::Gone},
        {3, 1, true, Case::Gone},  {1, 2, false, Case::Fresh}, {1, 2, true, Case::Fresh},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.from) + " -> " + std::to_string(tc.to) + (tc.byPlayhead ? " playing" : ""));
        auto parent = clip("tl.Three");
        parent->gotoAndStop(tc.from);
        auto before = parent->getChild<MovieClip>("kid");
        int removed = 0, pings = 0;
        if (before) {
            // The odd position and the listeners mark this instance. A rebuilt kid would have
            // neither, so finding them later shows that state survives along with the pointer.
            before->setX(55);
            before->listen(
                Event::REMOVED_FROM_STAGE, [&](Event&) { ++removed; }, before.get());
            before->listen(
                "ping", [&](Event&) { ++pings; }, before.get());
        }
        if (tc.byPlayhead)
            parent->play(), frames(1);
        else
            parent->gotoAndStop(tc.to);
        ASSERT_EQ(parent->currentFrame(), tc.to);
        auto after = parent->getChild<MovieClip>("kid");
        switch (tc.expect) {
            case Case::Kept:
                ASSERT_EQ(after, before);
                EXPECT_EQ(after->x(), 55);
                after->dispatchEvent(Event("ping"));
                EXPECT_EQ(pings, 1);
                EXPECT_EQ(removed, 0);
                break;
            case Case::Gone: {
                EXPECT_EQ(after, nullptr);
                EXPECT_EQ(removed, 1);
                EXPECT_EQ(before->parent(), nullptr);
                EXPECT_FALSE(before->isPlaying());
                int f = before->currentFrame();
                // Even an explicit play() does not revive a clip the timeline has dropped: its
                // frame stays the same over two more steps.
                before->play();
                frames(2);
                EXPECT_EQ(before->currentFrame(), f) << "a dropped clip stops for good";
                break;
            }
            case Case::Fresh:
                ASSERT_NE(after, nullptr);
                EXPECT_EQ(before, nullptr);
                EXPECT_EQ(after->currentFrame(), 1);
                EXPECT_TRUE(after->isPlaying());
                // The kid is built after its siblings yet lands between them, because its place
                // comes from the layer order and not from the time of arrival.
                EXPECT_EQ(names(*parent), "back kid front");
                break;
        }
        // Takes the parent off the stage, so clips from earlier rows don't gather there while
        // later rows run frames.
        stage_->removeChild(parent.get());
    }
}

TEST_F(Timeline, ReenteringASpanBuildsAFreshInstance) {
    auto parent = clip("tl.Three");
    parent->gotoAndStop(2);
    auto first = parent->getChild<MovieClip>("kid");
    // The parent is stopped but its child plays on by itself and reaches frame 2. That makes frame
    // 1 on the second instance a sign of a new start.
    frames(1);
    EXPECT_EQ(first->currentFrame(), 2);
    parent->gotoAndStop(1);
    parent->gotoAndStop(2);
    // The first instance is still held here, so its address can't be reused and the pointer
    // comparison is reliable.
    auto second = parent->getChild<MovieClip>("kid");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->currentFrame(), 1);
}

TEST_F(Timeline, ChildTakenByCodeIsNoLongerTheTimelines) {
    auto parent = clip("tl.Three");
    parent->gotoAndStop(2);
    auto kid = parent->getChild<MovieClip>("kid");
    Sprite elsewhere;
    // Adding a child to another container takes it out of its old one, with no call to
    // removeChild().
    elsewhere.addChild(kid);
    // The span covers frames 2 to 3, so this move stays inside it. Only leaving the span and
    // entering it again, as the gotos to 1 and 2 do below, builds a new kid.
    parent->gotoAndStop(3);
    EXPECT_EQ(parent->getChildByName("kid"), nullptr) << "not rebuilt within its span";
    parent->gotoAndStop(1);
    EXPECT_EQ(kid->parent(), &elsewhere) << "the end of the span leaves it where code put it";
    EXPECT_TRUE(kid->isPlaying());
    parent->gotoAndStop(2);
    auto fresh = parent->getChild<MovieClip>("kid");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kid);

    // Removed by code: not put back within the span.
    parent->removeChild(fresh.get());
    parent->gotoAndStop(3);
    EXPECT_EQ(parent->getChildByName("kid"), nullptr);
    EXPECT_TRUE(fresh->isPlaying()) << "code removed it; only the timeline stops what it drops";

    // Re-added by code: a code child now, kept across the span's end.
    parent->addChild(fresh);
    parent->gotoAndStop(1);
    EXPECT_EQ(fresh->parent(), parent.get());
    EXPECT_FALSE(parent->isTimelineChild(fresh.get()));
}

// Mixes children added by code with layers that come and go. The timeline must place its own
// children relative to one another without moving the others.
TEST_F(Timeline, CodeChildrenKeepTheirPlaceAmongLaterTimelineChildren) {
    auto bin = clip("tl.Bin");
    bin->stop();
    auto named = [](const char* n) {
        auto s = std::make_shared<Sprite>();
        s->setName(n);
        return s;
    };
    // Frame 1 starts as "back front". Index 1 puts inner between them, then sky at index 0 shifts
    // all three up, and top goes last.
    bin->addChildAt(named("inner"), 1);  // above the back, below the front
    bin->addChildAt(named("sky"), 0);
    bin->addChild(named("top"));
    EXPECT_EQ(names(*bin), "sky back inner front top");
    // Indexed by frame number, so slot 0 is unused. The lid spans frames 2 and 3 and has to land
    // above front but below top, which code added before it.
    const char* expect[] = {"", "sky back inner front top", "sky back inner front lid top",
                            "sky back inner front lid top"};
    // Covers single steps, a step over a frame and moves backwards. No frame follows itself or the
    // starting frame 1, so every goto is a real arrival and rebuilds front.
    for (int f : {2, 3, 1, 3, 2}) {
        auto oldFront = bin->getChildByName("front");
        bin->gotoAndStop(f);
        EXPECT_NE(bin->getChildByName("front"), oldFront) << "each frame builds its own front";
        EXPECT_EQ(names(*bin), expect[f]) << "frame " << f;
    }
    bin->play();
    // The loop above ends on frame 2, so four steps pass through 3, 1 and 2 and end on 3, with the
    // same order expected as after a goto.
    frames(4);
    EXPECT_EQ(names(*bin), expect[bin->currentFrame()]);
}

// A goto on a stopped clip builds the children at once, without running a frame, and each one
// comes from its registered class if there is one.
TEST_F(Timeline, GotoBuildsTheFramesChildrenAsTheirClasses) {
    auto sw = clip("tl.Switch");
    EXPECT_EQ(sw->numChildren(), 0);
    EXPECT_FALSE(sw->isPlaying());
    sw->gotoAndStop(2);
    ASSERT_EQ(sw->numChildren(), 2);
    // The first layer's span has no name, so this child can only be found by index. Layers stack
    // from the bottom, which puts it at 0.
    EXPECT_NE(std::dynamic_pointer_cast<Widget>(sw->getChildAt(0)), nullptr);
    EXPECT_EQ(sw->getChildAt(0)->className(), "tl.Widget");
    auto gadget = sw->getChild<Gadget>("gadget");
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(gadget->className(), "tl.Gadget");
    EXPECT_EQ(gadget->childrenInCtor, 1) << "frame-1 children exist in the class constructor";
    EXPECT_TRUE(gadget->dotInCtor);
    // An art-only symbol reports its symbol name.
    EXPECT_EQ(gadget->getChildByName("dot")->className(), "tl.Kid");
}

TEST_F(Timeline, FrameOneActionsRunDuringConstructionChildrenFirst) {
    // No frame is run in this test, so everything in the log comes from construction alone.
    auto outer = ClassRegistry::createAs<Outer>("tl.Outer");
    ASSERT_NE(outer, nullptr);
    // The inner clip's own frame-1 action first, then the outer's (which
    // moves on to frame 2), then the class's constructor code, which stops.
    EXPECT_EQ(takeLog(), "sound inner, sound outer, sound outer2, ctor on 2");
    EXPECT_FALSE(outer->isPlaying());
    // "sound inner" appears only once in the log, although the outer clip changed frame. A rebuilt
    // inner clip would have sounded again.
    EXPECT_EQ(outer->currentFrame(), 2);
    // The inner clip spans every frame: the same one after the goto.
    EXPECT_NE(outer->getChildByName("inner"), nullptr);
}

TEST_F(Timeline, OneShotThatSendsItsParentHomeRemovesItself) {
    auto toy = clip("tl.Toy");
    EXPECT_FALSE(toy->isPlaying()) << "stopped by default";
    frames(1);
    EXPECT_EQ(toy->currentFrame(), 1);
    // The second round shows that a toy sent home can be opened again and builds a new one-shot.
    for (int round = 0; round < 2; ++round) {
        toy->gotoAndStop(2);
        // A weak reference, so the test doesn't keep the child alive and expired() can show that
        // its last owner let go.
        Weak<DisplayObject> shot(toy->getChildByName("shot").get());
        ASSERT_TRUE(shot);
        frames(2);  // the one-shot reaches frame 3 and sends the toy to frame 1
        EXPECT_EQ(toy->currentFrame(), 1);
        EXPECT_TRUE(shot.expired()) << "freed once its own action returned";
        EXPECT_EQ(toy->getChildByName("shot"), nullptr);
    }
}

TEST_F(Timeline, ActionMayRemoveItsOwnClipOrItsParent) {
    auto holder = std::make_shared<Sprite>();
    stage_->addChild(holder);
    Weak<MovieClip> self;
    {
        auto c = std::make_shared<MovieClip>("tl.Four");
        holder->addChild(c);
        MovieClip* raw = c.get();
        // The script removes its own clip and then reads from it. This relies on the clip being
        // kept alive until its action returns, although the holder was its only owner.
        c->addFrameScript(2, [raw] {
            raw->parent()->removeChild(raw);
            note("after removal on " + std::to_string(raw->currentFrame()));
        });
        // The local shared pointer ends with this block, which leaves the holder as the sole
        // owner.
        self = Weak<MovieClip>(c);
    }
    // A second clip whose action takes the holder off the stage.
    auto other = std::make_shared<MovieClip>("tl.Four");
    holder->addChild(other);
    Stage* stage = stage_.get();
    Sprite* h = holder.get();
    // The local holder pointer keeps the container alive after this removal, so its parent can
    // still be checked and the other clip can go on playing inside it.
    other->addFrameScript(2, [stage, h] { stage->removeChild(h); });
    frames(1);
    EXPECT_EQ(takeLog(), "after removal on 2");
    EXPECT_TRUE(self.expired());
    EXPECT_EQ(holder->parent(), nullptr);
    frames(1);
    EXPECT_EQ(other->currentFrame(), 3) << "off the stage it plays on";

    // A parent that drops a child in the step-2 walk: the child does not
    // advance in that frame.
    auto parent = clip("tl.Three");
    // From frame 3 the next step wraps the parent to 1, outside the kid's span. The kid is dropped
    // before its own turn to advance.
    parent->gotoAndPlay(3);
    auto kid = parent->getChild<MovieClip>("kid");
    int kidFrame = kid->currentFrame();
    frames(1);
    EXPECT_EQ(parent->currentFrame(), 1);
    EXPECT_EQ(kid->currentFrame(), kidFrame);
}

TEST_F(Timeline, DetachedClipsPlayAndTheirEventsReachTheirAncestors) {
    auto holder = std::make_shared<Sprite>();  // never on the stage
    auto pinger = std::make_shared<MovieClip>("tl.Pinger");
    holder->addChild(pinger);
    int pings = 0;
    // The pinger sends an event that bubbles, so a listener on its parent hears it even though
    // neither is on the stage.
    holder->listen(
        "ping", [&](Event&) { ++pings; }, holder.get());
    frames(1);
    EXPECT_EQ(pinger->currentFrame(), 2);
    EXPECT_EQ(pings, 1);
    // The clip has two frames, so two steps go from 2 to 1 and back to 2, and the second arrival
    // sends the second ping.
    frames(2);
    EXPECT_EQ(pings, 2);
}

TEST_F(Timeline, SoundsPlayAtTheProductOfTheClipVolumes) {
    auto top = std::make_shared<MovieClip>();
    top->setSoundVolume(0.5);
    // A plain Sprite stands between the two clips, so the search for volumes has to pass through a
    // container that is not a clip.
    auto middle = std::make_shared<Sprite>();
    top->addChild(middle);
    auto pinger = std::make_shared<MovieClip>("tl.Pinger");
    middle->addChild(pinger);
    pinger->setSoundVolume(0.5);
    // Plays at 0.5 * 0.5 = 0.25. After top is set to 0 the product is 0, and the sound is still
    // started, as the second recorded volume shows.
    pinger->gotoAndStop(2);
    top->setSoundVolume(0);
    // A goto to the frame already shown runs nothing, so the clip must leave frame 2 before its
    // sound can play again.
    pinger->gotoAndStop(1);
    pinger->gotoAndStop(2);
    ASSERT_EQ(audio_->volumes.size(), 2u);
    EXPECT_DOUBLE_EQ(audio_->volumes[0], 0.25);
    EXPECT_DOUBLE_EQ(audio_->volumes[1], 0);
}

TEST_F(Timeline, KeyframesWriteTransformAndAlphaUntilCodeDoes) {
    auto c = clip("tl.Tween");
    auto t = c->getChildByName("t");
    ASSERT_NE(t, nullptr);
    c->gotoAndStop(3);
    // The keys run from x 0 and alpha 1 on frame 1 to x 100 and alpha 0.5 on frame 5. Frame 3 is
    // 2/4 of the way, which gives 50 and 0.75.
    EXPECT_DOUBLE_EQ(t->x(), 50);
    EXPECT_DOUBLE_EQ(t->alpha(), 0.75);
    EXPECT_EQ(t->scaleX(), -1) << "a mirror stays on its axis";
    EXPECT_EQ(t->scaleY(), 1);

    t->setVisible(false);
    c->gotoAndStop(4);
    EXPECT_FALSE(t->visible()) << "the timeline never sets visibility";
    // Frame 4 is 3/4 of the way to 100. Hiding the child did not take its transform away from the
    // timeline.
    EXPECT_DOUBLE_EQ(t->x(), 75);

    // One write to x is enough to end the timeline's hold on the transform. Alpha is tracked apart
    // and is released only by setAlpha() below.
    t->setX(7);
    c->gotoAndStop(5);
    EXPECT_EQ(t->x(), 7) << "code owns the transform from its first write";
    EXPECT_DOUBLE_EQ(t->alpha(), 0.5) << "alpha is still the timeline's";
    t->setAlpha(0.2);
    // Frame 1 would put back x 0 and alpha 1 if the timeline still wrote either of them.
    c->gotoAndStop(1);
    EXPECT_DOUBLE_EQ(t->alpha(), 0.2);
    EXPECT_EQ(t->x(), 7);
}

TEST_F(Timeline, ArtStopAndGotoActions) {
    auto c = clip("tl.Stops");
    c->gotoAndPlay(3);
    EXPECT_FALSE(c->isPlaying()) << "go to and play runs the frame's stop at once";
    c->play();
    // Playing on from the stop goes from 3 to 4 and wraps to 1. Two more steps then arrive at 3
    // again.
    frames(2);
    EXPECT_EQ(c->currentFrame(), 1);
    frames(2);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_FALSE(c->isPlaying()) << "the stop runs again on every arrival";
}

// Covers art that would build or jump for ever, and a symbol that doesn't exist. In each case the
// clip is still usable and the reason is left in Trace.
TEST_F(Timeline, EndlessArtStopsWithATrace) {
    auto self = clip("tl.Self");
    EXPECT_EQ(self->numChildren(), 0);
    EXPECT_TRUE(traced("instance of itself"));
    Trace::clear();
    // The same limit must hold when the nesting goes through class constructors and not through
    // plain art.
    auto loop = ClassRegistry::createAs<Loop>("tl.Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->getChildByName("again"), nullptr);
    EXPECT_TRUE(traced("instance of itself"));
    Trace::clear();
    auto pingPong = clip("tl.PingPong");
    // Frame 2 goes to 3 and frame 3 goes back to 2, each from inside the other's action, so the
    // calls nest until the depth limit ends them.
    pingPong->gotoAndStop(2);
    EXPECT_TRUE(traced("frame actions nested deeper than"));
    Trace::clear();
    auto unknown = clip("tl.NoSuchSymbol");
    // An unknown symbol gives a one-frame clip that keeps the name asked for.
    EXPECT_EQ(unknown->totalFrames(), 1);
    EXPECT_EQ(unknown->className(), "tl.NoSuchSymbol");
    EXPECT_TRUE(traced("tl.NoSuchSymbol"));
}

}  // namespace

TEST_F(Timeline, AnArtCopyBuildsClassesAsTheirArtSilently) {
    auto copy = buildArtCopy("tl.Outer");
    ASSERT_NE(copy, nullptr);
    // No class code ran and no action sounded; the art's steps still did.
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(dynamic_cast<Outer*>(copy.get()), nullptr);
    auto* clip = dynamic_cast<MovieClip*>(copy.get());
    ASSERT_NE(clip, nullptr);
    // The art's own goto from frame 1 to 2 ran even though its sounds and the constructor did not.
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_NE(clip->getChildByName("inner"), nullptr);

    // A class nested in art is built as its art; one without art is left out.
    auto sw = std::dynamic_pointer_cast<MovieClip>(buildArtCopy("tl.Switch"));
    ASSERT_NE(sw, nullptr);
    Trace::clear();
    sw->gotoAndStop(2);  // built after the copy: as the classes again
    EXPECT_NE(dynamic_cast<Gadget*>(sw->getChildByName("gadget").get()), nullptr);
    // Asked for directly, a class symbol also comes back as plain art, with the children of its
    // first frame in place.
    auto plain = std::dynamic_pointer_cast<Container>(buildArtCopy("tl.Gadget"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<Gadget*>(plain.get()), nullptr);
    EXPECT_NE(plain->getChildByName("dot"), nullptr);
    // This class is registered but kDoc has no symbol for it, so there is no art to copy and the
    // result is null.
    EXPECT_EQ(buildArtCopy("tl.Widget"), nullptr);
    EXPECT_FALSE(traced("tl.Widget"));

    // Outside a copy, classes and sounds are as before.
    EXPECT_NE(ClassRegistry::createAs<Outer>("tl.Outer"), nullptr);
    EXPECT_EQ(takeLog(), "sound inner, sound outer, sound outer2, ctor on 2");
}
