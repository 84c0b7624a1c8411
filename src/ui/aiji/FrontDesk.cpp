/*
 * Keeps goods on the market counter. The constructor moves the art's own goods into container,
 * where dropped items join them and are sorted in depth with them. canAcceptItem tests position
 * alone; the refused types stand in disacceptableList.
 */
#include "ui/aiji/FrontDesk.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::InteractiveObj;
using vo::Constant;

FrontDesk::FrontDesk() : DropContainer("ui.aiji.FrontDesk") {
    setClassName("ui.aiji.FrontDesk");
    disacceptableList = {Constant::TYPE_CART, Constant::TYPE_PERSON};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    for (const char* name : {"mango2", "mango1", "shaBu", "liulian"})
        if (auto goods = getChildByName(name)) ui::shiwai::moveKeepingPlace(goods, container.get());
}

// The bottom has a lower bound but no upper one, so an item held well down the counter's front is
// taken too and raised by handleDrop.
bool FrontDesk::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -367 && r.right() < 378 && r.bottom() > -87;
}

void FrontDesk::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    const double foot = obj->getValidRect(container.get()).bottom() + obj->bottomOffset;
    // Items are moved up, not down: a foot at 40 gives dy = -14, while a foot at 10 stays where it
    // was let go.
    const double dy = foot > TOP ? TOP - foot : 0;
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::aiji
