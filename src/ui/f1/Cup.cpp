#include "ui/f1/Cup.h"

#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "ui/base/FoodItem.h"
#include "vo/Constant.h"

namespace ui::f1 {

Cup::Cup() : InteractiveObj("ui.f1.Cup") {
    setClassName("ui.f1.Cup");
    type = vo::Constant::TYPE_CUP;
    // A used cup is thrown away instead of going home.
    canReborn = false;
    water = getChild<rt::MovieClip>("water");
    if (!water) log(this, "art missing: water");
    if (water) water->gotoAndStop(water->totalFrames());
}

bool Cup::isEmpty() const {
    return !water || water->currentFrame() == water->totalFrames();
}

void Cup::setContent(int n) {
    if (water) water->gotoAndStop(n);
}

void Cup::doDrink() {
    if (!isEmpty()) controller::sound::SoundCtrller::getInstance().showFx("FX_HE_YIN_LIAO");
    if (water) water->gotoAndStop(water->totalFrames());
}

void Cup::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    // Persons only look at a cup that still holds something.
    if (action.type == vo::ItemAction::DRAG_MOVE && !isEmpty()) ui::base::FoodMoveData::send(this);
}

}  // namespace ui::f1
