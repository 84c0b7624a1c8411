/*
 * Passes a tap to Click2Play, with the squawk, only on frame 1, so taps on a later frame neither
 * sound nor advance it.
 */
#include "ui/yamaxun/Parrot.h"

#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"

namespace ui::yamaxun {

using controller::sound::SoundCtrller;
using controller::sound::SoundIds;

Parrot::Parrot() : Click2Play("ui.yamaxun.Parrot") {}

void Parrot::handleClick() {
    if (currentFrame() != 1) return;
    SoundCtrller::getInstance().showFx(SoundIds::FX_PARROT);
    Click2Play::handleClick();
}

}  // namespace ui::yamaxun
