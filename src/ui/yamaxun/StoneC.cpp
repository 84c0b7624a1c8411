/*
 * Takes dolls and items onto a stone and keeps them in one inner sprite, at the point where they
 * were let go. Unlike a seat, it never shifts them to a line.
 */
#include "ui/yamaxun/StoneC.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::yamaxun {

using ui::base::InteractiveObj;

StoneC::StoneC() : DropContainer("ui.yamaxun.StoneC") {
    setClassName("ui.yamaxun.StoneC");
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    // The list holds the sprite by raw pointer; the container member keeps it alive.
    childContainers.emplace_back(container.get());
}

bool StoneC::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return std::abs(p.x) < 50 && p.y > -20 && p.y < 52;
    }
    rt::Rect r = obj->getValidRect(this);
    // An item's rectangle must straddle the line at -28: top -60 with bottom -10 passes, top -20
    // with bottom 10 does not.
    return std::abs(r.x + r.width / 2) < 50 && r.bottom() > ITEM_LINE && r.top() < ITEM_LINE;
}

void StoneC::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Read while the old parent still holds the object, then set again under the new one.
    rt::Point p = getLocalPt(obj.get());
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    ui::base::SortChildren::sort(container.get(), obj.get());
}

}  // namespace ui::yamaxun
