/*
 * Takes persons and items within the tent's bounds, moves them into its own container and corrects
 * where they land. The correction comes from two functions without state, one for a person's point
 * and one for an item's rectangle, and the same shift is passed to the sort.
 */
#include "ui/aiqinhai/ShiWaiZhangPeng.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;
using vo::Constant;

ShiWaiZhangPeng::ShiWaiZhangPeng() : DropContainer("ui.aiqinhai.ShiWaiZhangPeng") {
    setClassName("ui.aiqinhai.ShiWaiZhangPeng");
    stop();
    container = std::make_shared<rt::Sprite>();
    addChild(container);
}

bool ShiWaiZhangPeng::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -514 && p.x < 611 && p.y < 353;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -604 && r.right() < 670 && r.bottom() < 353;
}

// Returns a shift, not a position. The seats are tested first and so win over the ground lines:
// (100, 100) gives (-20, 45), which lands on the seat at (80, 145).
rt::Point ShiWaiZhangPeng::personShift(const rt::Point& p) {
    const double x = p.x, y = p.y;
    if (std::abs(x - 80) < 50 && y < 172) return {80 - x, 145 - y};
    if (std::abs(x - 547) < 50 && y < 172) return {547 - x, 145 - y};
    if (x < -58) {
        if (y < 86) return {0, 86 - y};
        // Between x -331 and -140 a person may stay at this depth: (-200, 250) is left alone,
        // while (-100, 250) moves down 76 to 326.
        if (y > 195 && y < 326 && !(x > -331 && x < -140)) return {0, 326 - y};
        return {0, 0};
    }
    return {0, y < 172 ? 172 - y : 0};
}

rt::Point ShiWaiZhangPeng::itemShift(const rt::Rect& r) {
    double line = 173;
    // The raised line needs the whole item between 185 and 431 and its bottom above 0: a bottom of
    // -60 moves down 19, one of -20 stays.
    if (r.left() > 185 && r.right() < 431 && r.bottom() < 0) line = -41;
    else if (r.right() < -45) line = 82;
    return {0, r.bottom() < line ? line - r.bottom() : 0};
}

void ShiWaiZhangPeng::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    rt::Point shift = obj->type == Constant::TYPE_PERSON ? personShift(getLocalPt(obj.get()))
                                                         : itemShift(obj->getValidRect(this));
    obj->moveBy(shift.x, shift.y);
    ui::base::SortChildren::sort(container.get(), obj.get(), shift);
}

}  // namespace ui::aiqinhai
