/*
 * Accepts people and items that fit within fixed limits and keeps them in an inner container
 * together with qz1 and qz2. handleDrop moves the object there, takes the stars away, sets its
 * height and then sorts the container's children.
 */
#include "ui/aiji/BaoZuo.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::InteractiveObj;
using vo::Constant;

BaoZuo::BaoZuo() : DropContainer("ui.aiji.BaoZuo") {
    setClassName("ui.aiji.BaoZuo");
    disacceptableList = {Constant::TYPE_CART};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    childContainers.emplace_back(container.get());
    for (const char* name : {"qz1", "qz2"})
        if (auto sceptre = getChildByName(name)) ui::shiwai::moveKeepingPlace(sceptre, container.get());
    if (auto stars = getChildByName("stars")) addChild(stars);  // back on top
}

bool BaoZuo::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    // A person is judged by one point, any other object by its whole rectangle: one reaching from
    // -170 to 190 is refused because its right edge passes 180.
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return std::abs(p.x) < 180 && p.y < 367;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -180 && r.right() < 180 && r.bottom() < 300;
}

void BaoZuo::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    if (auto stars = getChildByName("stars")) removeChild(stars.get());
    // Heights are measured after the move into the container, in its coordinates. A person is
    // shifted up or down to PERSON_Y, while an item is only ever lowered.
    double dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        dy = PERSON_Y - obj->y();
    } else {
        rt::Rect r = obj->getValidRect(container.get());
        if (r.bottom() < ITEM_BOTTOM) dy = ITEM_BOTTOM - r.bottom();
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::aiji
