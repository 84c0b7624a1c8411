/*
 * Seats a person or stands an item on the stool, one occupant at a time. The occupant is not
 * stored in a field but looked up among container's children, so the order in handleDrop matters:
 * the old one leaves container before the new one enters.
 */
#include "ui/aiji/DengZi.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::InteractiveObj;
using vo::Constant;

DengZi::DengZi() : DropContainer("ui.aiji.DengZi") {
    setClassName("ui.aiji.DengZi");
    disacceptableList = {Constant::TYPE_CART};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
}

InteractiveObj* DengZi::occupant() const {
    for (const auto& c : container->children())
        if (auto* obj = dynamic_cast<InteractiveObj*>(c.get())) return obj;
    return nullptr;
}

// A person is judged by its own point, an item by the middle of its rectangle. An item with x = 30
// and width 40 has its middle at 50 and fits; with x = 45 the middle is 65 and it is refused.
bool DengZi::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return std::abs(p.x) < REACH && p.y < 50;
    }
    rt::Rect r = obj->getValidRect(this);
    return std::abs(r.x + r.width / 2) < REACH && r.bottom() < 10;
}

void DengZi::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Whoever sat here makes room; the drop search finds it a place.
    if (InteractiveObj* old = occupant(); old && old != obj.get()) {
        // Out of the seat first, so the stool holds one occupant at a time.
        auto keep = std::dynamic_pointer_cast<InteractiveObj>(old->keepAlive());
        if (keep && parent()) ui::shiwai::moveKeepingPlace(keep, parent());
        old->moveByAndRelease(rt::Point{PUSH, PUSH}, this);
    }
    ui::shiwai::moveKeepingPlace(obj, container.get());
    if (obj->type == Constant::TYPE_PERSON) {
        obj->moveTo(SEAT_X, SEAT_Y);
        obj->doAction(vo::ItemAction(vo::ItemAction::SIT));
        return;
    }
    rt::Rect r = obj->getValidRect(container.get());
    // Centres the item on x = 0 and sets its height. With a bottom of -10 and a bottomOffset of 8,
    // the shift is -32 - (-10 + 4) = -26.
    obj->moveBy(-(r.x + r.width / 2), ITEM_FOOT - (r.bottom() + obj->bottomOffset / 2));
}

}  // namespace ui::aiji
