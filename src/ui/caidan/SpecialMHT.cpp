#include "ui/caidan/SpecialMHT.h"

#include "vo/Constant.h"

namespace ui::caidan {

SpecialMHT::SpecialMHT() : FoodItem("ui.caidan.SpecialMHT") {
    setClassName("ui.caidan.SpecialMHT");
    inHandLimit = 100;
}

void SpecialMHT::reborn() {
    // Only an eaten candy is gone for good; bins and mouths send it home.
    if (!isEated()) {
        FoodItem::reborn();
        return;
    }
    removeForGood();
}

}  // namespace ui::caidan
