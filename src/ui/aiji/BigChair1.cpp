/*
 * A drop here passes through two steps. canAcceptItem measures the item's rectangle in the bench's
 * own coordinates, and handleDrop then moves the item into container and corrects its height. The
 * constructor puts the puzzle pieces into that same container, so they are sorted in depth
 * together with whatever is dropped later.
 */
#include "ui/aiji/BigChair1.h"

#include <algorithm>

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::InteractiveObj;
using vo::Constant;

BigChair1::BigChair1() : DropContainer("ui.aiji.BigChair1") {
    setClassName("ui.aiji.BigChair1");
    disacceptableList = {Constant::TYPE_CART, Constant::TYPE_PERSON};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    for (const char* name : {"block11", "block12", "block13"})
        if (auto piece = getChildByName(name)) ui::shiwai::moveKeepingPlace(piece, container.get());
}

bool BigChair1::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -257 && r.right() < 257 && r.bottom() > -9 && r.bottom() < 55;
}

void BigChair1::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    // The foot line is the rectangle's bottom plus the item's own bottomOffset, held between
    // FOOT_MIN and FOOT_MAX. A foot at 50 gives dy = -15; one at 10 stays put.
    const double foot = obj->getValidRect(container.get()).bottom() + obj->bottomOffset;
    const double dy = std::clamp(foot, FOOT_MIN, FOOT_MAX) - foot;
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::aiji
