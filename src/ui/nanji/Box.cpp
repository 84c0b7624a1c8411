/*
 * Takes items dropped across the rim into a layer beneath the box's other art, then shifts them
 * within the walls. canAcceptItem measures in the box's own coordinates, handleDrop in those of
 * itemLayer once the item has moved there.
 */
#include "ui/nanji/Box.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/nanji/CabinLayer.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

Box::Box() : DropContainer("ui.nanji.Box") {
    setClassName("ui.nanji.Box");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    itemLayer = makeLayer(*this, {"jianDao", "maoXianQiu", "juanChi"}, true);
}

bool Box::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // The item must straddle the rim, its top above y -4 and its bottom below. The side limits are
    // wider than the inner walls, so handleDrop still has to correct: a left edge at -110 is
    // accepted, then moved 8 to the right.
    return r.left() > -113 && r.right() < 113 && r.bottom() > RIM && r.top() < RIM;
}

void Box::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, itemLayer.get());
    rt::Rect r = obj->getValidRect(itemLayer.get());
    double dx = 0, dy = 0;
    if (r.left() < INNER_LEFT) {
        dx = INNER_LEFT - r.left();
    } else if (r.right() > INNER_RIGHT) {
        dx = INNER_RIGHT - r.right();
    }
    // Only an item reaching too deep is raised; one that hangs higher keeps its height.
    if (r.bottom() > INNER_BOTTOM) dy = INNER_BOTTOM - r.bottom();
    obj->moveBy(dx, dy);
    ui::base::SortChildren::sort(itemLayer.get(), obj.get(), rt::Point{dx, dy});
}

}  // namespace ui::nanji
