/*
 * Collects food in an inner layer, which also takes over the art's own f1 to f4 views.
 * canAcceptItem tests the item in the basket's coordinates. handleDrop then moves it into the
 * layer, sets its pose and has the layer sorted.
 */
#include "ui/shiwai/FoodBasket2.h"

#include "ui/base/IEatable.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "ui/shiwai/ShaoKaoFood.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

FoodBasket2::FoodBasket2() : DropContainer("ui.shiwai.FoodBasket2") {
    setClassName("ui.shiwai.FoodBasket2");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container = std::make_shared<rt::Sprite>();
    // Index 1 puts the layer just above the lowest child; min keeps the index valid when the art
    // has no children.
    addChildAt(container, std::min(1, numChildren()));
    for (const char* name : {"f1", "f2", "f3", "f4"}) {
        if (auto view = getChildByName(name)) moveKeepingPlace(view, container.get());
    }
}

bool FoodBasket2::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !dynamic_cast<ui::base::IEatable*>(obj)) return false;
    rt::Rect r = obj->getValidRect(this);
    // The top edge is not bounded, so tall food may stick out above the basket.
    return r.left() > -130 && r.right() < 130 && r.bottom() > -50 && r.bottom() < 50;
}

void FoodBasket2::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveKeepingPlace(obj, container.get());
    auto* skewer = dynamic_cast<ShaoKaoFood*>(obj.get());
    ShaoKaoFood::BasketInfo slot = skewer ? skewer->basketInfo() : ShaoKaoFood::BasketInfo{};
    if (skewer && !slot.empty) {
        obj->setPosition(slot.x, slot.y);
        obj->setRotation(slot.rotation);
    } else {
        // Measured after the move, in the layer's coordinates: 80 by 30 is turned, a square is
        // not.
        rt::Rect r = obj->getValidRect(container.get());
        if (r.width > r.height) obj->setRotation(90);
    }
    ui::base::SortChildren::sort(container.get(), obj.get());
}

}  // namespace ui::shiwai
