/*
 * Plays the plane flight as one tween sequence on the clip and its child, then reports completion
 * on itself. Each flight clears the previous one first, and lasts 6.5 seconds with or without the
 * plane: 0.5 fade, two legs of 2 and a pause of 2.
 */
#include "ZhuanChang.h"

#include "rt/events/Event.h"

namespace {
constexpr double START_X = -1458, START_Y = 1054;
constexpr double MID_X = 988, MID_Y = 500;
constexpr double END_X = 2798, END_Y = 1295;
}  // namespace

ZhuanChang::ZhuanChang() : rt::MovieClip("ZhuanChang") {
    setClassName("ZhuanChang");
    if (totalFrames() >= 2)
        gotoAndStop(2);
    else
        stop();
}

rt::DisplayObject* ZhuanChang::plane() const {
    return getChildByName("plane").get();
}

void ZhuanChang::stopFlight() {
    flight_.kill();
    rt::Tween::killTweensOf(this);
    if (auto* p = plane()) rt::Tween::killTweensOf(p);
}

void ZhuanChang::show() {
    stopFlight();
    gotoAndStop(1);
    setAlpha(0);
    setVisible(true);
    rt::TweenSequence seq;
    seq.to(rt::TweenTarget(this), FADE_IN_SECONDS, {{"alpha", 1}});
    if (auto* p = plane()) {
        // The last flight left the plane at its end point or partway.
        p->setPosition(START_X, START_Y);
        seq.to(rt::TweenTarget(p), LEG_SECONDS, {{"x", MID_X}, {"y", MID_Y}})
            .wait(PAUSE_SECONDS)
            .to(rt::TweenTarget(p), LEG_SECONDS, {{"x", END_X}, {"y", END_Y}});
    } else {
        // Art without its plane still takes as long.
        seq.wait(2 * LEG_SECONDS + PAUSE_SECONDS);
    }
    // The weak handle lets the clip be destroyed before the sequence completes.
    rt::Weak<ZhuanChang> self(this);
    flight_ = seq.start([self] {
        if (auto* clip = self.get()) clip->dispatchEvent(rt::Event(COMPLETE));
    });
}
