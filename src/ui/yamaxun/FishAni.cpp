/*
 * Rests a jump clip on its last frame and replays it from frame 1 on show(). Scripts set in the
 * constructor make the splash sound on the way and stop the clip at the end, so show() has only to
 * pick the fish and start it.
 */
#include "ui/yamaxun/FishAni.h"

#include <cmath>

#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "rt/time/Random.h"

namespace ui::yamaxun {

using controller::sound::SoundCtrller;
using controller::sound::SoundIds;

namespace {

rt::Weak<FishAni> fishInstance;

}  // namespace

FishAni::FishAni() : NormalSceneItem("ui.yamaxun.FishAni") {
    fishInstance = this;
    setMouseChildren(false);
    if (auto ani = getChild<rt::MovieClip>("ani")) {
        int last = ani->totalFrames();
        ani->addFrameScript(last, [a = rt::Weak<rt::MovieClip>(ani)] {
            if (auto* clip = a.get()) clip->stop();
        });
        if (last > SPLASH_FRAME)
            ani->addFrameScript(SPLASH_FRAME, [] { SoundCtrller::getInstance().showFx(SoundIds::FX_FISH_IN_WATER); });
        ani->gotoAndStop(last);
    }
}

FishAni* FishAni::getInstance() {
    return fishInstance.get();
}

void FishAni::show() {
    auto ani = getChild<rt::MovieClip>("ani");
    if (!ani) return;
    // Scales the draw to a whole number from 1 up: 0.5 * 3 = 1.5, floored to 1, gives kind 2.
    kind_ = static_cast<int>(std::floor(rt::random01() * KINDS)) + 1;
    ani->gotoAndStop(1);
    if (auto fish = ani->getChild<rt::MovieClip>("fish")) fish->gotoAndStop(kind_);
    ani->play();
}

}  // namespace ui::yamaxun
