/*
 * Replaces Click2Play's click step with a single call to the ad controller.
 */
#include "ui/shiwai/PiaoLiuPing.h"

#include "controller/GDTController.h"

namespace ui::shiwai {

PiaoLiuPing::PiaoLiuPing() : Click2Play("ui.shiwai.PiaoLiuPing") {}

void PiaoLiuPing::handleClick() {
    controller::GDTController::getInstance().showInterstitial();
}

}  // namespace ui::shiwai
