/*
 * Accepts items standing near the plate's middle and moves them into a sprite added above the
 * plate's art, without snapping or sorting.
 */
#include "ui/aiqinhai/Disk.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

Disk::Disk(const std::string& dottedName) : DropContainer(dottedName) {
    setClassName(dottedName);
    stop();
    disacceptableList = {vo::Constant::TYPE_CART, vo::Constant::TYPE_PERSON};
    container = std::make_shared<rt::Sprite>();
    addChild(container);
}

bool Disk::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // Only the centre counts sideways, so wide items may overhang: left -20 and width 100 give
    // centre 30, which is within 60.
    return std::abs(r.x + r.width / 2) < 60 && r.bottom() > -30 && r.bottom() < 21;
}

void Disk::handleDrop(const vo::TouchedPointItem& item) {
    if (auto obj = item.view.lock()) ui::shiwai::moveKeepingPlace(obj, container.get());
}

}  // namespace ui::aiqinhai
