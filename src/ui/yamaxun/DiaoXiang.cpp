/*
 * Runs a statue of two clips. doUnlock() starts "ani", and a script on its last frame stops it
 * there; isUnlocked() reads that resting frame, so no separate flag is kept. After that onTap()
 * sends hits on the "switcher" child to the waterfall and lets other taps flip "ani2". The
 * instance reference is weak, so getInstance() gives null once the statue is gone.
 */
#include "ui/yamaxun/DiaoXiang.h"

#include "LogApp.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "ui/yamaxun/PuBu.h"

namespace ui::yamaxun {

namespace {
rt::Weak<DiaoXiang> instance;
}

DiaoXiang::DiaoXiang() : NormalSceneItem("ui.yamaxun.DiaoXiang") {
    setClassName("ui.yamaxun.DiaoXiang");
    instance = this;
    if (auto ani = getChild<rt::MovieClip>("ani")) {
        ani->gotoAndStop(1);
        int last = ani->totalFrames();
        // The clip rests where the switch shows.
        ani->addFrameScript(last, [a = rt::Weak<rt::MovieClip>(ani)] {
            if (auto* clip = a.get()) clip->stop();
        });
    }
    if (auto ani2 = getChild<rt::MovieClip>("ani2")) ani2->gotoAndStop(1);
    click_ = std::make_unique<MouseClick>(this, &DiaoXiang::onTap, this);
}

DiaoXiang::~DiaoXiang() = default;

DiaoXiang* DiaoXiang::getInstance() {
    return instance.get();
}

void DiaoXiang::doUnlock() {
    if (auto ani = getChild<rt::MovieClip>("ani")) ani->play();
    controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_SWITCH_SHOW);
}

bool DiaoXiang::isUnlocked() const {
    auto ani = getChild<rt::MovieClip>("ani");
    // A one-frame clip stands on its first and last frame at once, so the length check keeps it
    // from counting as unlocked.
    return ani && ani->currentFrame() == ani->totalFrames() && ani->totalFrames() > 1;
}

void DiaoXiang::onTap(const rt::Point& stagePt) {
    auto ani = getChild<rt::MovieClip>("ani");
    if (ani && isUnlocked()) {
        if (auto switcher = ani->getChildByName("switcher")) {
            if (switcher->localBounds().contains(switcher->globalToLocal(stagePt))) {
                LogApp::getInstance().logEvent(SWITCH_EVENT);
                if (PuBu* fall = PuBu::getInstance()) fall->toggle();
                return;
            }
        }
    }
    // Swaps frames 1 and 2: 3 - 1 = 2 and 3 - 2 = 1.
    if (auto ani2 = getChild<rt::MovieClip>("ani2")) ani2->gotoAndStop(3 - ani2->currentFrame());
}

}  // namespace ui::yamaxun
