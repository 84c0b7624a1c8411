/*
 * Keeps the fireplace's light and looping crackle in step with its current frame. The first time
 * it is put on stage, and after each tap, it sends a "Lamp" event and then adds or removes the
 * sound, both decided by isBurning().
 */
#include "ui/nanji/BiLu.h"

#include "controller/sound/ViewAndSound.h"
#include "events/ExEvent.h"
#include "rt/events/Event.h"
#include "vo/LampData.h"

namespace ui::nanji {

BiLu::BiLu() : Click2Loop("ui.nanji.BiLu") {
    setClassName("ui.nanji.BiLu");
    gotoAndStop(1);
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() != this || shown_) return;
            shown_ = true;
            sendLamp();
            loop();
        },
        this);
}

void BiLu::handleClick() {
    // The base class takes the tap first, because the frame it leaves showing decides what
    // sendLamp and loop do.
    Click2Loop::handleClick();
    sendLamp();
    loop();
}

void BiLu::sendLamp() {
    dispatchEvent(events::ExEvent("Lamp", vo::LampData{HOLE, isBurning()}, true));
}

void BiLu::loop() {
    auto& sounds = controller::sound::ViewAndSound::getInstance();
    if (isBurning()) {
        sounds.addItem(this, "FX_FIRE", SOUND_KEY);
    } else {
        sounds.removeItemById(SOUND_KEY);
    }
}

}  // namespace ui::nanji
