/*
 * Makes a carried stick hold one item through the shared SPOT, which tests and places in the inner
 * container's coordinates. Unlike a fixed rack, the stick is itself an interactive object and has
 * to rule itself out.
 */
#include "ui/nanji/MianHuaShuZhi.h"

#include "rt/display/Container.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

MianHuaShuZhi::MianHuaShuZhi(const std::string& dottedName) : InteractiveContainer(dottedName) {
    setClassName(dottedName);
    acceptableList = {vo::Constant::TYPE_FISH, vo::Constant::TYPE_MIAN_HUA_TANG};
    container = getChild<rt::Container>("container");
    if (!container) {
        container = std::make_shared<rt::Sprite>();
        container->setName("container");
        addChild(container);
    }
}

bool MianHuaShuZhi::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    // Without the identity check the stick could end up inside its own child. SPOT is centred on x
    // 5, so an item centred at 54 fits and one at 55 does not.
    return obj && obj != this && SPOT.accepts(obj->getValidRect(container.get()));
}

void MianHuaShuZhi::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (obj && obj.get() != this) SPOT.hold(*container, obj, this);
}

}  // namespace ui::nanji
