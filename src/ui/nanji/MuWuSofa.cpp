/*
 * Sorts drops into two layers, one for the cushion and one for the occupant, and clears the target
 * layer before seating the newcomer. A person is snapped to a fixed point and told to sit, while
 * another item keeps its x and is only lowered to the seat line. Positions are set after the
 * change of parent, since they are in the layer's coordinates.
 */
#include "ui/nanji/MuWuSofa.h"

#include <cmath>
#include <vector>

#include "ui/base/InteractiveObj.h"
#include "ui/nanji/CabinLayer.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;
using vo::Constant;

MuWuSofa::MuWuSofa() : DropContainer("ui.nanji.MuWuSofa") {
    setClassName("ui.nanji.MuWuSofa");
    cushionLayer = makeLayer(*this, {"baozhen1"});
    seatLayer = makeLayer(*this, {});
    childContainers.emplace_back(seatLayer.get());
}

bool MuWuSofa::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    // A person is judged by a single point, anything else by the centre and bottom of its
    // rectangle.
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -50 && p.x < 50 && p.y < 96;
    }
    rt::Rect r = obj->getValidRect(this);
    return std::abs(r.x + r.width / 2) < 40 && r.bottom() < 80;
}

void MuWuSofa::pushOff(rt::Container& layer, const rt::Point& by, const InteractiveObj* keep) {
    // Matches are gathered before any is released, so a release may change the layer's children
    // without upsetting the loop.
    std::vector<std::shared_ptr<InteractiveObj>> old;
    for (const auto& c : layer.children()) {
        auto item = std::dynamic_pointer_cast<InteractiveObj>(c);
        if (item && item.get() != keep) old.push_back(item);
    }
    for (const auto& item : old) item->moveByAndRelease(by, this);
}

void MuWuSofa::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    if (obj->type == Constant::TYPE_BAO_ZHEN) {
        // The dropped cushion is passed as keep because it may already lie in this layer and must
        // not push itself off.
        pushOff(*cushionLayer, {100, 100}, obj.get());
        ui::shiwai::moveKeepingPlace(obj, cushionLayer.get());
        obj->moveTo(CUSHION_AT.x, CUSHION_AT.y);
        return;
    }
    pushOff(*seatLayer, {0, 100}, obj.get());
    ui::shiwai::moveKeepingPlace(obj, seatLayer.get());
    if (obj->type == Constant::TYPE_PERSON) {
        obj->moveTo(SEAT_AT.x, SEAT_AT.y);
        obj->doAction(vo::ItemAction(vo::ItemAction::SIT));
        return;
    }
    const double foot = obj->getValidRect(seatLayer.get()).bottom() + obj->bottomOffset;
    // Only items standing too high are moved: a foot at 10 goes down by 17, one at 40 stays.
    obj->moveBy(0, foot < ITEM_FOOT ? ITEM_FOOT - foot : 0);
}

}  // namespace ui::nanji
