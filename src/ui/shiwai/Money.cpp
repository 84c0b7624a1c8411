/*
 * Makes the banknote and, on rebirth, removes it and then calls increase on the machine.
 */
#include "ui/shiwai/Money.h"

#include "ui/shiwai/ATMMachine.h"
#include "vo/Constant.h"

namespace ui::shiwai {

Money::Money() : InteractiveObj("ui.shiwai.Money") {
    setClassName("ui.shiwai.Money");
    type = vo::Constant::TYPE_MONEY;
}

void Money::reborn() {
    removeForGood();
    ATMMachine::increase();
}

}  // namespace ui::shiwai
