/*
 * Holds one roasted thing on a rack by leaving the geometry and the swapping to a RoastSpot.
 * canAcceptItem measures the dragged item in the inner container's coordinates, and handleDrop
 * seats it in that same space, so the spot's numbers are relative to the container and not to the
 * rack.
 */
#include "ui/nanji/KaoYu.h"

#include "rt/display/Container.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

KaoYu::KaoYu(const std::string& dottedName, const RoastSpot& spot, const rt::Rect& placeArea)
    : DropContainer(dottedName), spot_(spot), placeArea_(placeArea) {
    setClassName(dottedName);
    acceptableList = {vo::Constant::TYPE_FISH, vo::Constant::TYPE_MIAN_HUA_TANG};
    container = getChild<rt::Container>("container");
    // Art without such a child gets an empty sprite, so the drop methods can dereference container
    // unchecked.
    if (!container) {
        container = std::make_shared<rt::Sprite>();
        container->setName("container");
        addChild(container);
    }
}

bool KaoYu::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    return obj && spot_.accepts(obj->getValidRect(container.get()));
}

void KaoYu::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (obj) spot_.hold(*container, obj, this);
}

}  // namespace ui::nanji
