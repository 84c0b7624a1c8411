#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rt/anim/Tween.h"
#include "rt/anim/Tweens.h"
#include "rt/core/Trace.h"
#include "rt/display/Container.h"
#include "rt/time/Clock.h"

using namespace rt;

namespace {

// One scene per case: two sprites, a log the callbacks write to, and a clock
// moved by hand.
struct World {
    std::shared_ptr<Sprite> a = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> b = std::make_shared<Sprite>();
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::string log;

    World() { Clock::install(clock); }
    ~World() {
        Tweens::killAll();
        Clock::install(nullptr);
    }
    void run(uint32_t ms) {
        clock->advance(ms);
        Tweens::advance(nowMs());
    }
    void note(const std::string& s) { log += (log.empty() ? "" : " ") + s; }
    std::function<void()> mark(std::string tag) {
        return [this, tag] { note(tag); };
    }
    void probe(const char* what, double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s=%.4g", what, v);
        note(buf);
    }
    void x() { probe("x", a->x()); }
};

const Easing kLinear = Ease::linear();

struct Case {
    const char* name;
    std::function<void(World&)> run;
    const char* expect;
};

const Case kCases[] = {
    {"newer tween takes over at creation; the emptied one never completes",
     [](World& w) {
         Tween::to(w.a, 1, {{"x", 100}}, {.ease = kLinear, .onComplete = w.mark("A")});
         w.run(500);
         Tween::to(w.a, 1, {{"x", 0}}, {.ease = kLinear, .onComplete = w.mark("B")});
         w.run(500);
         w.x();
         w.run(600);
         w.x();
     },
     "x=25 B x=0"},
    {"a delayed tween takes over when its delay runs out, not before",
     [](World& w) {
         Tween::to(w.a, 1, {{"x", 100}}, {.ease = kLinear, .onComplete = w.mark("A")});
         Tween::to(w.a, 1, {{"x", 0}}, {.delay = 0.5, .ease = kLinear, .onComplete = w.mark("B")});
         w.run(250);
         w.x();
         w.run(250);
         w.x();
         w.run(500);
         w.x();
         w.run(600);
     },
     "x=25 x=50 x=25 B"},
    {"an older tween keeping other properties runs on and completes",
     [](World& w) {
         Tween::to(w.a, 1, {{"x", 100}, {"y", 100}}, {.ease = kLinear, .onComplete = w.mark("A")});
         w.run(500);
         Tween::to(w.a, 1, {{"x", 0}}, {.ease = kLinear, .onComplete = w.mark("B")});
         w.run(500);
         w.probe("y", w.a->y());
         w.x();
     },
     "A y=100 x=25"},
    {"another target's tween is not taken over",
     [](World& w) {
         Tween::to(w.b, 1, {{"x", 100}}, {.ease = kLinear, .onComplete = w.mark("B")});
         Tween::to(w.a, 1, {{"x", 100}}, {.ease = kLinear});
         w.run(1000);
     },
     "B"},
    {"killing the scale stops it where it stands and leaves rotation running",
     [](World& w) {
         Tween::to(w.a, 1, {{"rotation", 90}}, {.ease = kLinear, .onComplete = w.mark("rot")});
         Tween::to(w.a, 1, {{"scaleX", 2}, {"scaleY", 2}}, {.ease = kLinear, .onComplete = w.mark("scale")});
         Tween::to(w.a, 1, {{"scaleX", 3}, {"alpha", 0}}, {.ease = kLinear, .onComplete = w.mark("mixed")});
         w.run(500);
         Tween::killProperties(w.a, {"scaleX", "scaleY"});
         w.run(600);
         w.probe("sx", w.a->scaleX());
         w.probe("sy", w.a->scaleY());
         w.probe("rot", w.a->rotation());
         w.probe("alpha", w.a->alpha());
     },
     "rot mixed sx=2 sy=1.5 rot=90 alpha=0"},
    {"killed tweens, delayed ones too, never call back; values stay",
     [](World& w) {
         Tween::to(w.a, 1, {{"x", 100}}, {.ease = kLinear, .onUpdate = w.mark("upd"), .onComplete = w.mark("A")});
         Tween::to(w.a, 1, {{"y", 100}}, {.delay = 2, .onUpdate = w.mark("upd"), .onComplete = w.mark("D")});
         w.run(500);
         Tween::killTweensOf(w.a.get());
         w.run(3000);
         w.x();
         w.probe("y", w.a->y());
     },
     "upd x=50 y=0"},
    {"cancelled delayed calls never call back; others run on time",
     [](World& w) {
         auto d = DelayedCall::call(0.5, w.mark("cancelled"));
         DelayedCall::call(0.5, w.mark("kept"));
         w.run(499);
         w.note(d.pending() ? "pending" : "gone");
         d.cancel();
         w.note(d.pending() ? "pending" : "gone");
         w.run(1);
         w.run(1000);
     },
     "pending gone kept"},
    {"a handle kills its own tween from inside its on-update",
     [](World& w) {
         Tween t;
         t = Tween::to(w.a, 1, {{"x", 100}},
                       {.onUpdate =
                            [&] {
                                w.note("upd");
                                t.kill();
                            },
                        .onComplete = w.mark("A")});
         w.run(100);
         w.run(2000);
     },
     "upd"},
    {"callbacks chain tweens on their own target; steps run in creation order",
     [](World& w) {
         Tween::to(w.a, 0.5, {{"x", 10}},
                   {.onUpdate = w.mark("A"), .onComplete = [&] {
                        Tween::killTweensOf(w.a.get());
                        Tween::to(w.a, 0.5, {{"x", 20}}, {.ease = kLinear, .onComplete = w.mark("C")});
                    }});
         Tween::to(w.b, 0.5, {{"x", 10}}, {.onUpdate = w.mark("B")});
         w.run(250);
         w.run(250);
         w.x();
         w.run(250);
         w.x();
         w.run(250);
     },
     "A B A B x=10 x=15 C"},
    {"the start value is read when the delay runs out",
     [](World& w) {
         Tween::to(w.a, 1, {{"x", 100}}, {.delay = 0.5, .ease = kLinear});
         w.run(250);
         w.a->setX(60);
         w.run(250);
         w.x();
         w.run(500);
         w.x();
     },
     "x=60 x=80"},
    {"duration 0 completes on the next step, not inside the call",
     [](World& w) {
         Tween::to(w.a, 0, {{"x", 5}}, {.onComplete = w.mark("done")});
         w.x();
         w.run(0);
         w.x();
     },
     "x=0 done x=5"},
    {"the last step sets the exact end value before on-complete",
     [](World& w) {
         Tween::to(w.a, 0.3, {{"x", 0.1}}, {.ease = Ease::backOut(), .onComplete = [&] { w.x(); }});
         for (int i = 0; i < 8; ++i) w.run(41);
         w.note(w.a->x() == 0.1 ? "exact" : "inexact");
     },
     "x=0.1 exact"},
    {"default easing is quadratic ease-out: three quarters at half time",
     [](World& w) {
         Tween::to(w.a, 1, {{"x", 100}});
         w.run(500);
         w.x();
     },
     "x=75"},
    {"back-out overshoots and settles",
     [](World& w) {
         Tween::to(w.a, 1, {{"x", 100}}, {.ease = Ease::backOut()});
         Tween::to(w.b, 1, {{"x", 100}}, {.ease = Ease::backOut(1.8)});
         w.run(700);
         w.x();
         w.probe("b", w.b->x());
         w.run(300);
         w.x();
     },
     "x=108 b=108.6 x=100"},
    {"a sequence with a wait ends on time",
     [](World& w) {
         TweenSequence()
             .to(w.b, 0.5, {{"alpha", 0.5}}, {.ease = kLinear})
             .to(w.a, 2, {{"x", 988}, {"y", 500}})
             .wait(2)
             .to(w.a, 2, {{"x", 2798}, {"y", 1295}})
             .start(w.mark("end"));
         w.run(250);
         w.probe("alpha", w.b->alpha());
         w.run(2250);
         w.x();
         w.run(2000);
         w.x();
         w.run(1999);
         w.note(w.a->x() < 2798 ? "moving" : "arrived");
         w.run(1);
         w.x();
     },
     "alpha=0.75 x=988 x=988 moving end x=2798"},
    {"killing a step cancels the sequence's final callback; handles stop all",
     [](World& w) {
         TweenSequence()
             .to(w.a, 1, {{"x", 10}})
             .to(w.b, 1, {{"x", 10}}, {.onComplete = w.mark("b")})
             .start(w.mark("end"));
         Tween s = TweenSequence().to(w.b, 1, {{"y", 10}}).wait(1).start(w.mark("end2"));
         w.run(500);
         Tween::killTweensOf(w.a.get());
         w.run(2000);
         w.note(s.active() ? "active" : "stopped");
         Tween s2 = TweenSequence().wait(1).start(w.mark("end3"));
         s2.kill();
         w.run(2000);
     },
     "b end2 stopped"},
    {"a yoyo runs to its value and back until killed",
     [](World& w) {
         Tween t = Tween::to(w.a, 1, {{"x", 100}}, {.ease = kLinear, .onComplete = w.mark("done"), .yoyo = true});
         for (uint32_t ms : {500u, 500u, 500u, 500u, 10250u}) {
             w.run(ms);
             w.x();
         }
         t.kill();
         w.run(600);
         w.x();
     },
     "x=50 x=100 x=50 x=0 x=25 x=25"},
    {"a tween on a destroyed target is dropped silently",
     [](World& w) {
         Tween t = Tween::to(w.a, 1, {{"x", 100}}, {.onUpdate = w.mark("upd"), .onComplete = w.mark("A")});
         w.run(500);
         w.a.reset();
         w.run(1000);
         w.note(t.active() ? "active" : "dropped");
         w.note(Trace::lines().empty() ? "quiet" : "traced");
     },
     "upd dropped quiet"},
    {"a target destroyed inside a step is never touched again",
     [](World& w) {
         struct Holder : Object {
             double a = 0, b = 0;
         };
         auto holder = std::make_shared<Holder>();
         Holder* h = holder.get();
         // The first setter frees the record the second field points into.
         Tween::to(TweenTarget::fields(h, h)
                       .field(
                           "a", [h] { return h->a; }, [&holder](double) { holder.reset(); })
                       .field("b", &h->b),
                   1, {{"a", 1}, {"b", 1}}, {.onUpdate = w.mark("holder")});
         Tween::to(w.a, 1, {{"x", 100}}, {.onUpdate = [&] { w.a.reset(); }});
         Tween::to(w.a, 1, {{"y", 100}}, {.onUpdate = w.mark("y")});
         w.run(100);
         w.run(100);
     },
     ""},
    {"a plain record tweens through its fields; its owner's end drops it",
     [](World& w) {
         struct {
             double x = 0;
         } slide;
         double plain = 0;
         auto owner = std::make_shared<Sprite>();
         auto onUpdate = [&] { w.probe("slide", slide.x); };
         Tween::to(TweenTarget::fields(&slide, owner.get()).field("x", &slide.x), 1, {{"x", 100}},
                   {.ease = kLinear, .onUpdate = onUpdate});
         Tween::to(TweenTarget::fields(&plain).field(
                       "v", [&] { return plain; }, [&](double v) { plain = v; }),
                   1, {{"v", 10}}, {.ease = kLinear, .onComplete = w.mark("plain")});
         w.run(500);
         owner.reset();
         w.run(500);
         Tween::killTweensOf(&slide);
         w.probe("plain", plain);
     },
     "slide=50 plain plain=10"},
    {"a custom field on a display object is killed with its target",
     [](World& w) {
         double windowHeight = 0;
         Tween::to(TweenTarget(w.a).field("windowHeight", &windowHeight), 1, {{"windowHeight", 50}, {"x", 5}},
                   {.onComplete = w.mark("A")});
         w.run(500);
         Tween::killProperties(w.a, {"x"});
         w.note(Tween::isTweening(w.a.get()) ? "tweening" : "idle");
         Tween::killTweensOf(static_cast<DisplayObject*>(w.a.get()));
         w.note(Tween::isTweening(w.a.get()) ? "tweening" : "idle");
         w.run(1000);
     },
     "tweening idle"},
};

}  // namespace

TEST(Tween, Semantics) {
    for (auto& c : kCases) {
        Trace::clear();
        World w;
        c.run(w);
        EXPECT_EQ(w.log, c.expect) << c.name;
    }
    Trace::clear();
}

TEST(Tween, Easings) {
    struct {
        const char* name;
        Easing ease;
        double t, expect;
    } cases[] = {
        {"linear", Ease::linear(), 0.3, 0.3},          {"quadIn", Ease::quadIn(), 0.5, 0.25},
        {"quadOut", Ease::quadOut(), 0.5, 0.75},       {"quadInOut", Ease::quadInOut(), 0.25, 0.125},
        {"quadInOut", Ease::quadInOut(), 0.75, 0.875}, {"backOut end", Ease::backOut(), 1, 1},
        {"backOut start", Ease::backOut(), 0, 0},      {"standard", Ease::standard(), 0.5, 0.75},
    };
    for (auto& c : cases) EXPECT_NEAR(c.ease(c.t), c.expect, 1e-12) << c.name << " at " << c.t;
    // The overshoot peaks above 1, higher for a larger parameter.
    double peak = 0, peak18 = 0;
    for (int i = 0; i <= 100; ++i) {
        peak = std::max(peak, Ease::backOut()(i / 100.0));
        peak18 = std::max(peak18, Ease::backOut(1.8)(i / 100.0));
    }
    EXPECT_NEAR(peak, 1.1, 0.001);
    EXPECT_GT(peak18, peak);
}

TEST(Tween, BadInputIsTracedAndSkipped) {
    World w;
    Trace::clear();
    Tween::to(w.a, -1, {{"x", 10}, {"nope", 1}, {"y", NAN}}, {.delay = INFINITY, .onComplete = w.mark("done")});
    Tween::to(static_cast<DisplayObject*>(nullptr), 1, {{"x", 1}});
    DelayedCall::call(1, nullptr);
    w.run(0);
    EXPECT_EQ(w.log, "done");
    EXPECT_EQ(w.a->x(), 10);
    EXPECT_EQ(w.a->y(), 0);
    std::string all;
    for (auto& l : Trace::lines()) all += l + "\n";
    for (const char* needle : {"bad duration", "bad delay", "no property 'nope'", "non-finite end value for 'y'",
                               "without a target", "delayed call without a function"})
        EXPECT_NE(all.find(needle), std::string::npos) << needle << " missing from:\n" << all;
    Trace::clear();
}
