/*
 * Uses the visibility of the child `fire` as the campfire's burning state. A tap flips it, then
 * sendLamp and loop pass the new state to the light and the sound; the first arrival on stage
 * announces the starting state in the same way.
 */
#include "ui/nanji/Fires.h"

#include "MouseClick.h"
#include "controller/sound/ViewAndSound.h"
#include "events/ExEvent.h"
#include "log.h"
#include "rt/events/Event.h"
#include "vo/LampData.h"

namespace ui::nanji {

Fires::Fires() : NormalSceneItem("ui.nanji.Fires") {
    setClassName("ui.nanji.Fires");
    if (auto fire = getChildByName("fire")) {
        fire->setVisible(true);
    } else {
        // Without this child isBurning() is false, so the first showing reports an unlit lamp and
        // taps do nothing.
        log(this, "art missing: fire");
    }
    click_ = std::make_shared<MouseClick>(this, &Fires::onTap, this);
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() != this || shown_) return;
            // Stays set from here on, so returning to the stage sends nothing again; later changes
            // are announced by onTap.
            shown_ = true;
            sendLamp();
            loop(isBurning());
        },
        this);
}

Fires::~Fires() {
    if (click_) click_->destroy();
}

bool Fires::isBurning() const {
    auto fire = getChildByName("fire");
    return fire && fire->visible();
}

void Fires::onTap(const rt::Point&) {
    auto fire = getChildByName("fire");
    if (!fire) return;
    fire->setVisible(!fire->visible());
    sendLamp();
    loop(isBurning());
}

void Fires::sendLamp() {
    dispatchEvent(events::ExEvent("Lamp", vo::LampData{HOLE, isBurning()}, true));
}

void Fires::loop(bool on) {
    auto& sounds = controller::sound::ViewAndSound::getInstance();
    if (on) {
        sounds.addItem(this, "FX_FIRE", SOUND_KEY);
    } else {
        sounds.removeItemById(SOUND_KEY);
    }
}

}  // namespace ui::nanji
