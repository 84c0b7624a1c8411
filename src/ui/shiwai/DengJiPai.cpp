/*
 * Replaces the usual rebirth: the pass is removed for good, then the kiosk's recycle is called.
 */
#include "ui/shiwai/DengJiPai.h"

#include "ui/shiwai/SelfZhiJiMachine.h"

namespace ui::shiwai {

DengJiPai::DengJiPai() : InteractiveObj("ui.shiwai.DengJiPai") {
    setClassName("ui.shiwai.DengJiPai");
}

void DengJiPai::reborn() {
    removeForGood();
    SelfZhiJiMachine::recycle();
}

}  // namespace ui::shiwai
