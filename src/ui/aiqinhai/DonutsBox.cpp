/*
 * Takes items into the art's container and pulls their foot line into the allowed band. Both the
 * acceptance test and the correction measure in the container's coordinates, and a box without a
 * container refuses drops.
 */
#include "ui/aiqinhai/DonutsBox.h"

#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

DonutsBox::DonutsBox() : DropContainer("ui.aiqinhai.DonutsBox") {
    setClassName("ui.aiqinhai.DonutsBox");
    stop();
    disacceptableList = {vo::Constant::TYPE_CART, vo::Constant::TYPE_PERSON};
    container = getChild<rt::Container>("container");
    if (!container) log(this, "art missing: container");
}

bool DonutsBox::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !container) return false;
    rt::Rect r = obj->getValidRect(container.get());
    // The accepted heights reach beyond the shelf lines on both sides; handleDrop corrects the
    // difference.
    return r.left() > 12 && r.right() < 341 && r.bottom() > 21 && r.bottom() < 170;
}

void DonutsBox::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || !container) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    rt::Rect r = obj->getValidRect(container.get());
    // The offset moves the foot away from the drawn bottom: a donut with bottom 70 and offset -24
    // stands at 46.
    const double foot = r.bottom() + obj->bottomOffset;
    double dy = 0;
    // A foot at 30 moves down 12 and one at 120 moves up 19; one already between 42 and 101 keeps
    // its height.
    if (foot < TOP_FOOT) dy = TOP_FOOT - foot;
    else if (foot > BOTTOM_FOOT) dy = BOTTOM_FOOT - foot;
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::aiqinhai
