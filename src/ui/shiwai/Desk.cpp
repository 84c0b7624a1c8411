/*
 * Stands dropped items on the desk: canAcceptItem tests the rectangle, and handleDrop moves the
 * item into one layer, lowers it to the desk top if needed and sorts it there.
 */
#include "ui/shiwai/Desk.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

Desk::Desk() : DropContainer("ui.shiwai.Desk") {
    setClassName("ui.shiwai.Desk");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container = std::make_shared<rt::Sprite>();
    // Appended last, the layer draws in front of the desk's art.
    addChild(container);
    if (auto cake = getChildByName("cake4")) moveKeepingPlace(cake, container.get());
}

bool Desk::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -130 && r.right() < 130 && r.bottom() < -39;
}

void Desk::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveKeepingPlace(obj, container.get());
    rt::Rect r = obj->getValidRect(container.get());
    double foot = r.bottom() + obj->bottomOffset;
    // Measured at the foot, bottom plus bottomOffset: 30 units above TOP means a move of 30 down,
    // while a foot at or below TOP stays.
    double dy = foot < TOP ? TOP - foot : 0;
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::shiwai
