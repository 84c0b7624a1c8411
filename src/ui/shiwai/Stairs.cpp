/*
 * Accepts and settles drops for both flights, leaving the limits and levels to the virtual methods
 * of the subclass.
 */
#include "ui/shiwai/Stairs.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

Stairs::Stairs(const std::string& dottedName) : DropContainer(dottedName) {
    setClassName(dottedName);
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
}

bool Stairs::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) return takesPerson(getLocalPt(obj));
    return takesItem(obj->getValidRect(this));
}

void Stairs::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Moved first, because the position and rectangle below are read in the container's
    // coordinates.
    moveKeepingPlace(obj, container.get());
    double dy = 0;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        dy = personLevel({obj->x(), obj->y()}) - obj->y();
    } else {
        rt::Rect r = obj->getValidRect(container.get());
        // Aligns the bottom edge with the level: a level of 40 and a bottom of 55 give dy -15. x
        // is left as dropped.
        dy = itemLevel(r) - r.bottom();
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::shiwai
