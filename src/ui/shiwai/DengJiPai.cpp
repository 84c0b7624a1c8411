#include "ui/shiwai/DengJiPai.h"

#include "ui/shiwai/SelfZhiJiMachine.h"

namespace ui::shiwai {

DengJiPai::DengJiPai() : InteractiveObj("ui.shiwai.DengJiPai") {
    setClassName("ui.shiwai.DengJiPai");
}

void DengJiPai::reborn() {
    auto keep = keepAlive();
    cancelPendingPress();
    propsVo.clear();
    moveCompleteCallback.reset();
    destroy();
    if (auto* p = parent()) p->removeChild(this);
    SelfZhiJiMachine::recycle();
}

}  // namespace ui::shiwai
