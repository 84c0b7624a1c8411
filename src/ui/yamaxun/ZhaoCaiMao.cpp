/*
 * Rests on frame 1 and answers a tap with a sound and frame 2, where a further tap reaches only
 * the base handler.
 */
#include "ui/yamaxun/ZhaoCaiMao.h"

#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"

namespace ui::yamaxun {

ZhaoCaiMao::ZhaoCaiMao() : InteractiveObj("ui.yamaxun.ZhaoCaiMao") {
    setClassName("ui.yamaxun.ZhaoCaiMao");
    gotoAndStop(1);
}

void ZhaoCaiMao::handleAsClick() {
    InteractiveObj::handleAsClick();
    if (currentFrame() != 1) return;
    controller::sound::SoundCtrller::getInstance().showFx(controller::sound::SoundIds::FX_XIAO_TU_ZI);
    gotoAndStop(2);
}

}  // namespace ui::yamaxun
