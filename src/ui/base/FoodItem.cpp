/*
 * Lets food offer itself while dragged: each drag move broadcasts the item on foodListener, and
 * its release or drop broadcasts null to withdraw it. Apart from that, doEat sets a flag that
 * reset clears.
 */
#include "ui/base/FoodItem.h"

#include "vo/GameData.h"

namespace ui::base {

void FoodMoveData::send(rt::DisplayObject* obj) {
    FoodMoveData data;
    data.obj = obj;
    vo::GameData::foodListener.notify(data);
}

FoodItem::FoodItem() : InteractiveObj() {
    init();
}

FoodItem::FoodItem(const std::string& symbolName) : InteractiveObj(symbolName) {
    init();
}

void FoodItem::init() {
    setClassName("ui.base.FoodItem");
}

void FoodItem::reset() {
    eated_ = false;
}

void FoodItem::doAction(const vo::ItemAction& action) {
    InteractiveObj::doAction(action);
    if (action.type == vo::ItemAction::DRAG_MOVE) {
        FoodMoveData::send(this);
    } else if (action.type == vo::ItemAction::RELEASED || action.type == vo::ItemAction::DRAG_STOP) {
        FoodMoveData::send(nullptr);
    }
}

void FoodItem::doEatAndReborn() {
    // Straightened first, so the food does not return tilted.
    setRotation(0);
    reborn();
}

}  // namespace ui::base
