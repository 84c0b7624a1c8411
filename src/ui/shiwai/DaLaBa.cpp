#include "ui/shiwai/DaLaBa.h"

#include "controller/sound/SoundCtrller.h"
#include "rt/time/Random.h"

namespace ui::shiwai {

DaLaBa::DaLaBa() : Click2Play("ui.shiwai.DaLaBa") {}

void DaLaBa::handleClick() {
    if (currentFrame() == 1) {
        gotoAndStop(2);
    } else {
        // Stopped sounds do not call back.
        auto& sound = controller::sound::SoundCtrller::getInstance();
        sound.stopFx(FX_BROADCAST1);
        sound.stopFx(FX_BROADCAST2);
    }
    announce();
}

void DaLaBa::announce() {
    const char* id = rt::random01() < 0.5 ? FX_BROADCAST1 : FX_BROADCAST2;
    const unsigned generation = ++generation_;
    controller::sound::SoundCtrller::getInstance().showFx(
        id, 1, controller::sound::SoundCallback([this, generation] { onAnnounced(generation); }, this));
}

void DaLaBa::onAnnounced(unsigned generation) {
    // Only the end of the announcement last started brings frame 1 back.
    if (generation == generation_) gotoAndStop(1);
}

}  // namespace ui::shiwai
