/*
 * Takes dropped items into a child layer named "container", so that they travel with the basket. A
 * Zone holds what differs between baskets: the limits canAcceptItem() tests, whether handleDrop()
 * sorts, and an optional fixed place area.
 */
#include "ui/yamaxun/FruitBasket.h"

#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;

FruitBasket::FruitBasket() : FruitBasket("ui.yamaxun.FruitBasket", fruitBasket()) {}

FruitBasket::FruitBasket(const std::string& dottedName, const Zone& zone)
    : InteractiveContainer(dottedName), zone_(zone) {
    setClassName(dottedName);
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChildAt(container, 0);
    // k1 ends in front.
    for (const char* name : {"k3", "k2", "k1"})
        if (auto sausage = getChildByName(name)) ui::shiwai::moveKeepingPlace(sausage, container.get());
}

rt::Rect FruitBasket::getPlaceArea() {
    return zone_.placeArea ? *zone_.placeArea : getBounds(this);
}

bool FruitBasket::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // With fruitBasket() limits, an item spanning -50 to 40 across and -60 to -10 down is taken;
    // with its top at -40 it is refused, as -40 is not above -45.
    return r.left() > zone_.left && r.right() < zone_.right && r.bottom() > zone_.line && r.top() < zone_.topLine;
}

void FruitBasket::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Read before addChild(), which changes the parent that the item's coordinates are relative
    // to.
    rt::Point p = getLocalPt(obj.get());
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    if (zone_.sorts) ui::base::SortChildren::sort(container.get(), obj.get());
}

}  // namespace ui::yamaxun
