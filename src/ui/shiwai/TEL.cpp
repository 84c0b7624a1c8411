/*
 * Rings only from frame 1, so a tap during the ringing neither repeats the sound nor reaches
 * Click2Play.
 */
#include "ui/shiwai/TEL.h"

#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"

namespace ui::shiwai {

TEL::TEL() : Click2Play("ui.shiwai.TEL") {}

void TEL::handleClick() {
    if (currentFrame() != 1) return;
    controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_TEL);
    Click2Play::handleClick();
}

}  // namespace ui::shiwai
