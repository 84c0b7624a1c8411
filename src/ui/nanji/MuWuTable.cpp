/*
 * Stands dropped items on the table top and restacks them. canAcceptItem tests the rectangle
 * against the table's sides and front edge, then handleDrop reparents the item, lowers it to the
 * back line if needed and sorts the layer.
 */
#include "ui/nanji/MuWuTable.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/nanji/CabinLayer.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

MuWuTable::MuWuTable() : DropContainer("ui.nanji.MuWuTable") {
    setClassName("ui.nanji.MuWuTable");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    itemLayer = makeLayer(*this, {"cup1", "cup2", "cake1"});
}

bool MuWuTable::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -203 && r.right() < 188 && r.bottom() < -8;
}

void MuWuTable::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, itemLayer.get());
    const double foot = obj->getValidRect(itemLayer.get()).bottom() + obj->bottomOffset;
    // The foot includes bottomOffset, so it can differ from the rectangle's bottom. A foot at -90
    // gives dy = 30, one at -20 gives 0, and the sort receives the same offset as the move.
    const double dy = foot < BACK_LINE ? BACK_LINE - foot : 0;
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(itemLayer.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::nanji
