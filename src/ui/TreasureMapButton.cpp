/*
 * Turns a press into a click sound and a PlayAnimation event that carries the button's position.
 * The button hides itself first and stays hidden until something shows it again, as
 * TreasureMap::hide does.
 */
#include "ui/TreasureMapButton.h"

#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "rt/input/PointerEvent.h"
#include "vo/PlayAnimationData.h"

namespace ui {

rt::Weak<TreasureMapButton> TreasureMapButton::instance;

TreasureMapButton::TreasureMapButton() : rt::MovieClip("ui.TreasureMapButton") {
    setClassName("ui.TreasureMapButton");
    instance = rt::Weak<TreasureMapButton>(this);
    MouseTouch::addEventListener(this, rt::PointerEvent::MOUSE_DOWN, this, &TreasureMapButton::onPress);
}

void TreasureMapButton::onPress(rt::Event& e) {
    e.stopPropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    setVisible(false);
    vo::PlayAnimationData data;
    // The button's own origin, converted to global coordinates.
    data.pt = localToGlobal({0, 0});
    dispatchEvent(events::ExEvent("PlayAnimation", data, true));
}

}  // namespace ui
