#include "ui/supermarket/Cup.h"

#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "ui/base/FoodItem.h"
#include "vo/Constant.h"

namespace ui::supermarket {

Cup::Cup() : InteractiveObj("ui.supermarket.Cup") {
    setClassName("ui.supermarket.Cup");
    type = vo::Constant::TYPE_CUP;
    // A used cup is thrown away instead of going home.
    canReborn = false;
    juice = getChild<rt::MovieClip>("juice");
    if (!juice) log(this, "art missing: juice");
    setContent(1);
}

bool Cup::isEmpty() const {
    return !juice || juice->currentFrame() == juice->totalFrames();
}

void Cup::setContent(int n) {
    if (juice) juice->gotoAndStop(n);
}

void Cup::doDrink() {
    if (!isEmpty()) controller::sound::SoundCtrller::getInstance().showFx("FX_HE_YIN_LIAO");
    if (juice) juice->gotoAndStop(juice->totalFrames());
}

void Cup::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    // Persons only look at a cup that still holds something.
    if (action.type == vo::ItemAction::DRAG_MOVE && !isEmpty()) ui::base::FoodMoveData::send(this);
}

}  // namespace ui::supermarket
