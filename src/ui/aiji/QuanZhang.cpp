/*
 * Collects two stars, wakes, and then works as the button for the fountain and the waterfall. Most
 * steps wait for a clip: onStarReceived plays a star, whose last frame calls onStarShown, and the
 * second star calls awaken, which allows taps only after its own clip has ended. From then on
 * onTap starts "ani2", and onCycle does the work when that clip comes round to frame 1.
 */
#include "ui/aiji/QuanZhang.h"

#include "LogApp.h"
#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "ui/aiji/EggAni.h"
#include "ui/aiji/PenQuan.h"
#include "ui/aiji/PuBu.h"

namespace ui::aiji {

namespace {
rt::Weak<QuanZhang>& last() {
    static rt::Weak<QuanZhang> sceptre;
    return sceptre;
}
const rt::Rect DEPTH_BOX{-100, -293, 206, 326};
}  // namespace

QuanZhang::QuanZhang() : rt::MovieClip("ui.aiji.QuanZhang") {
    setClassName("ui.aiji.QuanZhang");
    last() = this;
    gotoAndStop(FRAME_DORMANT);
    for (const char* name : {"leftStars", "rightStars"}) {
        auto stars = getChild<rt::MovieClip>(name);
        if (!stars) {
            log(this, std::string("art missing: ") + name);
            continue;
        }
        rt::MovieClip* s = stars.get();
        s->gotoAndStop(1);
        s->setVisible(false);
        // Set once here, so onStarReceived only has to show the clip and play it. The star counts
        // at the end of its clip, not on arrival.
        s->addFrameScript(s->totalFrames(), [this, s] {
            s->stop();
            onStarShown();
        });
    }
}

QuanZhang* QuanZhang::instance() {
    return last().get();
}

std::optional<rt::Rect> QuanZhang::boundsOverride() const {
    // The box is in the sceptre's own coordinates and the matrix brings it into the parent's. It
    // takes no account of the art, so the animations do not change it.
    return matrix().transformRect(DEPTH_BOX);
}

void QuanZhang::onStarReceived(bool left) {
    auto stars = getChild<rt::MovieClip>(left ? "leftStars" : "rightStars");
    controller::sound::SoundCtrller::getInstance().showFx("FX_PUZZLE_MAGIC");
    if (!stars) {
        // Without its clip the star counts at once, so the sceptre can still wake.
        onStarShown();
        return;
    }
    stars->setVisible(true);
    stars->gotoAndPlay(1);
}

void QuanZhang::onStarShown() {
    ++stars_;
    // The exact match lets the waking happen once; a third star would not repeat it.
    if (stars_ == 2) awaken();
}

void QuanZhang::awaken() {
    gotoAndStop(FRAME_AWAKE);
    controller::sound::SoundCtrller::getInstance().showFx("FX_SHE_TOU");
    // Creating the click handler is what makes the sceptre tappable, and isArmed reads the same
    // pointer.
    auto arm = [this] { click_ = std::make_shared<MouseClick>(this, &QuanZhang::onTap, this); };
    auto ani = getChild<rt::MovieClip>("ani");
    if (!ani) {
        log(this, "art missing: ani");
        arm();
        return;
    }
    rt::MovieClip* a = ani.get();
    a->addFrameScript(a->totalFrames(), [a, arm] {
        a->stop();
        arm();
    });
    a->gotoAndPlay(1);
}

void QuanZhang::onTap(const rt::Point&) {
    // Only the first tap passes here, since the frame then stays on the button. The same tap goes
    // on below and starts the first cycle.
    if (currentFrame() == FRAME_AWAKE) {
        gotoAndStop(FRAME_BUTTON);
        if (auto ani2 = getChild<rt::MovieClip>("ani2")) {
            ani2->gotoAndStop(1);
            // Added after the clip is put on frame 1, as it is meant for the return to that frame.
            ani2->addFrameScript(1, [this] { onCycle(); });
        }
    }
    auto ani2 = getChild<rt::MovieClip>("ani2");
    if (!ani2) {
        log(this, "art missing: ani2");
        return;
    }
    // A tap during a running cycle is ignored, so the cycle is not started over.
    if (!ani2->isPlaying()) ani2->play();
}

void QuanZhang::onCycle() {
    if (firstCycle_) {
        firstCycle_ = false;
        if (auto* reveal = EggAni::instance()) reveal->doUnlock();
    }
    LogApp::getInstance().logEvent("埃及解密按钮");
    PenQuan* fountain = PenQuan::instance();
    PuBu* waterfall = PuBu::instance();
    // Both must be at rest or neither moves, which keeps the two in step. A cycle that finds one
    // of them still running changes neither, though it is logged.
    if (fountain && waterfall && fountain->canPlayAni() && waterfall->canPlayAni()) {
        fountain->doUnlock();
        waterfall->doUnlock();
        controller::sound::SoundCtrller::getInstance().showFx("FX_FA_LAO_CHAIR");
    }
    // The clip rests on frame 1 again, ready for the next tap.
    if (auto ani2 = getChild<rt::MovieClip>("ani2")) ani2->stop();
}

}  // namespace ui::aiji
