/*
 * Takes dropped persons and items into `container` and brings down to the floor those that hang
 * above it. canAcceptItem tests the place in the igloo's coordinates; handleDrop moves the item
 * over first and then measures it in the container's.
 */
#include "ui/nanji/IceHouse.h"

#include "rt/display/Container.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/nanji/ResidentPlace.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;
using vo::Constant;

IceHouse::IceHouse() : DropContainer("ui.nanji.IceHouse") {
    setClassName("ui.nanji.IceHouse");
    container = getChild<rt::Container>("container");
    // When the art has no such child, an empty one is made, so the resident and later drops have a
    // place to go.
    if (!container) {
        container = std::make_shared<rt::Sprite>();
        container->setName("container");
        addChild(container);
    }
    takeResident(RESIDENT, *container, RESIDENT_AT, this);
}

bool IceHouse::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        // A person is judged by a single point, other items by their bounds, hence the two sets of
        // limits.
        rt::Point p = getLocalPt(obj);
        return p.x > -104 && p.x < 141 && p.y > 71 && p.y < 182;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -128 && r.right() < 135 && r.bottom() > -49 && r.bottom() < 196;
}

void IceHouse::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    double dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        // Only downwards: a person at y 100 moves 36 down to 136, while one at 150 stays where it
        // was put.
        if (obj->y() < FLOOR) dy = FLOOR - obj->y();
    } else {
        // bottomOffset shifts the foot from the drawn bottom: a bottom at 120 with an offset of 10
        // gives 130, so the item moves down 6.
        const double foot = obj->getValidRect(container.get()).bottom() + obj->bottomOffset;
        if (foot < FLOOR) dy = FLOOR - foot;
    }
    obj->moveBy(0, dy);
    // The sort is given the same shift that was just applied to the item.
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::nanji
