/*
 * Answers a tap on frame 1 with a sound, the hammock's monkey if a hammock exists, and then the
 * base click; on other frames a tap does nothing.
 */
#include "ui/yamaxun/ShiXiangTou.h"

#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundIds.h"
#include "ui/yamaxun/DiaoChuang.h"

namespace ui::yamaxun {

using controller::sound::SoundCtrller;
using controller::sound::SoundIds;

ShiXiangTou::ShiXiangTou() : Click2Play("ui.yamaxun.ShiXiangTou") {}

void ShiXiangTou::handleClick() {
    if (currentFrame() != 1) return;
    SoundCtrller::getInstance().showFx(SoundIds::FX_TAN_MA);
    if (DiaoChuang* hammock = DiaoChuang::getInstance()) hammock->showMonkey();
    Click2Play::handleClick();
}

}  // namespace ui::yamaxun
