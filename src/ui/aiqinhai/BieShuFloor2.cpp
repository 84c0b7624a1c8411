/*
 * Seats the resident on chair2, then takes dropped people and items as direct children. A drop is
 * first moved under the floor at its present place, then shifted vertically to a foot line and
 * sorted among the other children.
 */
#include "ui/aiqinhai/BieShuFloor2.h"

#include "log.h"
#include "ui/aiqinhai/HouseDesk.h"
#include "ui/base/Resident.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;
using vo::Constant;

BieShuFloor2::BieShuFloor2() : DropContainer("ui.aiqinhai.BieShuFloor2") {
    setClassName("ui.aiqinhai.BieShuFloor2");
    stop();
    auto chair = getChild<HouseDesk>("chair2");
    if (!chair || !getChild<HouseDesk>("chair1")) log(this, "art missing: chair1 or chair2");
    if (chair && ui::base::takeResident(RESIDENT)) chair->addPerson(RESIDENT);
}

bool BieShuFloor2::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    // People are judged by their origin point, other items by the edges of their valid rectangle.
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -268 && p.x < 310 && p.y < 122;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -311 && r.right() < 338 && r.bottom() < 92;
}

void BieShuFloor2::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, this);
    double dy;
    if (obj->type == Constant::TYPE_PERSON) {
        // y() is relative to the parent, so this works only after the move under the floor. A
        // person at y 40 gets dy 52.
        dy = PERSON_FOOT - obj->y();
    } else {
        rt::Rect r = obj->getValidRect(this);
        // The whole width must fit the table top and the bottom must be above -35; otherwise the
        // floor line applies. With no offset, a bottom of -50 on the table gives dy 11, and a
        // bottom of 60 gives 19 to the floor.
        const bool onTable = r.left() > -89 && r.right() < 96 && r.bottom() < -35;
        dy = (onTable ? TABLE_FOOT : FLOOR_FOOT) - (r.bottom() + obj->bottomOffset);
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(this, obj.get(), rt::Point{0, dy});
}

}  // namespace ui::aiqinhai
