/*
 * Holds an instrument on a stand. addItem only reparents it, while a drop first pushes out the
 * current one and then centres the newcomer on the stand's origin.
 */
#include "ui/aiqinhai/Stone.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

Stone::Stone() : DropContainer("ui.aiqinhai.Stone") {
    setClassName("ui.aiqinhai.Stone");
    acceptableList = {vo::Constant::TYPE_YUE_QI};
    container = std::make_shared<rt::Sprite>();
    addChild(container);
}

void Stone::addItem(const std::shared_ptr<InteractiveObj>& item) {
    if (item) ui::shiwai::moveKeepingPlace(item, container.get());
}

bool Stone::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // The rectangle must straddle y = -52: one from -120 to -40 passes, one from -50 to 20 does
    // not.
    return std::abs(r.x + r.width / 2) < REACH_X && r.bottom() > LINE_Y && r.top() < LINE_Y;
}

void Stone::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // One instrument a stand: the one there makes room and is placed again.
    for (int i = container->numChildren() - 1; i >= 0; --i) {
        auto* old = dynamic_cast<InteractiveObj*>(container->getChildAt(i).get());
        if (old && old != obj.get()) old->moveByAndRelease({0, 100}, this);
    }
    ui::shiwai::moveKeepingPlace(obj, container.get());
    rt::Rect r = obj->getValidRect(container.get());
    // Cancels the rectangle's middle, so x 10 with width 40 shifts by -30. With bottom -70 and
    // bottomOffset 5, the item moves down 15.
    obj->moveBy(-(r.x + r.width / 2), FOOT_Y - (r.bottom() + obj->bottomOffset));
}

}  // namespace ui::aiqinhai
