/*
 * Puts the drawn meat and bread on their plates, then accepts items whose bottom falls on the
 * table top. Dropped items go into the art's container and are sorted there; without that
 * container the table refuses drops.
 */
#include "ui/aiqinhai/BoatDesk.h"

#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/Plante.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

BoatDesk::BoatDesk() : DropContainer("ui.aiqinhai.BoatDesk") {
    setClassName("ui.aiqinhai.BoatDesk");
    stop();
    disacceptableList = {vo::Constant::TYPE_CART, vo::Constant::TYPE_PERSON};
    container = getChild<rt::Container>("container");
    if (!container) {
        log(this, "art missing: container");
        return;
    }
    // Registering the container lets the drop search reach the plates inside it.
    childContainers.push_back(rt::Weak<rt::Container>(container.get()));
    const std::pair<const char*, const char*> onPlates[] = {{"meat", "plante1"}, {"bread", "plante2"}};
    for (auto [food, plate] : onPlates) {
        auto f = container->getChild<InteractiveObj>(food);
        auto p = container->getChild<ui::shiwai::Plante>(plate);
        // Each pair stands alone: a missing meat or plate is logged and the bread is still placed.
        if (f && p) p->addItem(f);
        else log(this, std::string("art missing: ") + food + " on " + plate);
    }
}

bool BoatDesk::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !container) return false;
    rt::Rect r = obj->getValidRect(this);
    // The bottom edge decides the height, so tall items may rise above the table: a bottom of -300
    // fits, -200 is too low.
    return r.left() > -599 && r.right() < 597 && r.bottom() > -408 && r.bottom() < -275;
}

void BoatDesk::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || !container) return;
    // The point is read before addChild, because the new parent changes what the item's own
    // coordinates mean. It is then used unchanged, which keeps the place only while container
    // shares the table's origin and scale.
    rt::Point p = getLocalPt(obj.get());
    obj->stopMove();
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    ui::base::SortChildren::sort(container.get(), obj.get());
}

}  // namespace ui::aiqinhai
