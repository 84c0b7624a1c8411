/*
 * Types the item as a fish and passes 0 to returnCatch, which removes it without touching the
 * pool.
 */
#include "ui/nanji/Fish.h"

#include "ui/nanji/CatchReturn.h"
#include "vo/Constant.h"

namespace ui::nanji {

Fish::Fish() : FoodItem("ui.nanji.Fish") {
    setClassName("ui.nanji.Fish");
    type = vo::Constant::TYPE_FISH;
}

void Fish::reborn() {
    returnCatch(*this, 0);
}

}  // namespace ui::nanji
