/*
 * The timeline itself holds the state: resting means standing on the last frame, and a tap
 * restarts from frame 1.
 */
#include "ui/aiji/Fish.h"

#include <algorithm>

#include "controller/sound/SoundCtrller.h"
#include "rt/time/Random.h"

namespace ui::aiji {

Fish::Fish() : NormalSceneItem("ui.aiji.Fish") {
    addFrameScript(SPLASH_FRAME, [] { controller::sound::SoundCtrller::getInstance().showFx("FX_FISH_IN_WATER"); });
    addFrameScript(totalFrames(), [this] { stop(); });
    gotoAndStop(totalFrames());
    click_ = std::make_shared<MouseClick>(this, &Fish::onTap, this);
}

void Fish::onTap(const rt::Point&) {
    if (isJumping()) return;
    gotoAndPlay(1);
    // A random value of 0.5 gives 1 + 1 = 2; min keeps the result at 3 should the value reach 1.
    const int kind = std::min(KINDS, 1 + static_cast<int>(rt::random01() * KINDS));
    if (auto fish = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("fish"))) fish->gotoAndStop(kind);
}

}  // namespace ui::aiji
