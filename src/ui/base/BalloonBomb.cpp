#include "ui/base/BalloonBomb.h"

#include "rt/anim/Tween.h"
#include "rt/events/Event.h"

namespace ui::base {

BalloonBomb::BalloonBomb() : BalloonBomb("ui.base.BalloonBomb") {}

BalloonBomb::BalloonBomb(const std::string& symbolName) : rt::MovieClip(symbolName) {
    setClassName(symbolName);
    auto done = [this] {
        stop();
        dispatchEvent(rt::Event(BOMB_COMPLETE));
    };
    // A burst without frames of its own is over at once.
    if (totalFrames() > 1) {
        addFrameScript(totalFrames(), done);
        gotoAndPlay(1);
    } else {
        rt::DelayedCall::call(0, done, this);
    }
}

}  // namespace ui::base
