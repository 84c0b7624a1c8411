/*
 * Plays a clip once for a press, with a sound. The script on frame 1 halts the clip when it comes
 * round again, which also readies it for the next press.
 */
#include "ui/nanji/TapAni.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/input/PointerEvent.h"

namespace ui::nanji {

TapAni::TapAni(const std::string& dottedName, const std::string& soundId, const rt::Rect& placeArea)
    : NormalSceneItem(dottedName), soundId_(soundId), placeArea_(placeArea) {
    setClassName(dottedName);
    addFrameScript(1, [this] { stop(); });
    gotoAndStop(1);
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onDown(e); }, this);
}

void TapAni::onDown(rt::Event& e) {
    // Tested before stopPropagation, so an ignored press still travels on.
    if (currentFrame() != 1 || isPlaying()) return;
    e.stopPropagation();
    controller::sound::SoundCtrller::getInstance().showFx(soundId_);
    gotoAndPlay(2);
}

}  // namespace ui::nanji
