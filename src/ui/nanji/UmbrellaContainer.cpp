/*
 * Takes an umbrella that fits between the stand's sides and crosses its rim, then keeps its x and
 * moves it to y 0.
 */
#include "ui/nanji/UmbrellaContainer.h"

#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

UmbrellaContainer::UmbrellaContainer() : DropContainer("ui.nanji.UmbrellaContainer") {
    setClassName("ui.nanji.UmbrellaContainer");
    acceptableList = {vo::Constant::TYPE_UMBRELLA};
}

bool UmbrellaContainer::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // y grows downwards: a rectangle from -200 to -50 crosses the rim at -71, while one ending at
    // -80 lies wholly above it and is refused.
    return r.left() > -97 && r.right() < 110 && r.bottom() > RIM && r.top() < RIM;
}

void UmbrellaContainer::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, this);
    obj->moveTo(obj->x(), 0);
}

}  // namespace ui::nanji
