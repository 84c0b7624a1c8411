/*
 * Takes fruit into the art's container and limits how high or low its bottom edge may lie.
 * Acceptance and correction both measure against the basket itself, while the fruit becomes a
 * child of the container and is sorted there.
 */
#include "ui/aiqinhai/FruitBasket.h"

#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

FruitBasket::FruitBasket() : DropContainer("ui.aiqinhai.FruitBasket") {
    setClassName("ui.aiqinhai.FruitBasket");
    stop();
    disacceptableList = {vo::Constant::TYPE_CART, vo::Constant::TYPE_PERSON};
    container = getChild<rt::Container>("container");
    if (!container) log(this, "art missing: container");
}

bool FruitBasket::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !container) return false;
    rt::Rect r = obj->getValidRect(this);
    // The item must fit between the sides but only needs to overlap the height range: its bottom
    // below -95 and its top above -28.
    return r.left() > -130 && r.right() < 126 && r.bottom() > -95 && r.top() < -28;
}

void FruitBasket::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || !container) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    // Measured after the move, in the basket's coordinates that RIM and BOTTOM use; bottomOffset
    // plays no part here.
    const double bottom = obj->getValidRect(this).bottom();
    double dy = 0;
    // A bottom at -50 sinks 22 to the rim, one at 30 rises 17, and one at 0 stays.
    if (bottom < RIM) dy = RIM - bottom;
    else if (bottom > BOTTOM) dy = BOTTOM - bottom;
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::aiqinhai
