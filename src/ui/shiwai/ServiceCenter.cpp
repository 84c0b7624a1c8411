/*
 * Sets up the desk in layers and places what is dropped on it. Dolls go into personContainer, low
 * in the child order, and items into objContainer on top. A drop passes canAcceptItem with loose
 * limits first, then handleDrop pulls the object to the narrower range where it may rest.
 */
#include "ui/shiwai/ServiceCenter.h"

#include "log.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

ServiceCenter::ServiceCenter() : DropContainer("ui.shiwai.ServiceCenter") {
    setClassName("ui.shiwai.ServiceCenter");
    personContainer = std::make_shared<rt::Sprite>();
    personContainer->setName("personContainer");
    // Index 1 lies just above the lowest art; min keeps the index valid when the art has no
    // children.
    addChildAt(personContainer, std::min(1, numChildren()));
    objContainer = std::make_shared<rt::Sprite>();
    objContainer->setName("objContainer");
    addChild(objContainer);
    childContainers.emplace_back(personContainer.get());
    for (const char* name : {"passport1", "tel", "passport2"}) {
        if (auto view = getChildByName(name)) moveKeepingPlace(view, objContainer.get());
    }
    if (auto lamp = getChildByName("lamp6")) lamp6 = lamp.get();
    takeResident();
}

void ServiceCenter::takeResident() {
    std::shared_ptr<ui::base::Person> person = ui::base::PersonPanel::getInstance()->getPerson(RESIDENT);
    if (!person) {
        log(this, "Error no person", RESIDENT);
        return;
    }
    personContainer->addChild(person);
    person->setPosition(residentPoint().x, residentPoint().y);
}

bool ServiceCenter::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        // A doll is judged by its origin alone, and there is no upper limit on height.
        rt::Point p = getLocalPt(obj);
        return p.x > -328 && p.x < 328 && p.y < 158;
    }
    rt::Rect r = obj->getValidRect(this);
    // An item must fit the counter with its full width, while only its bottom is limited
    // vertically.
    return r.left() > -54 && r.right() < 378 && r.bottom() < 82;
}

void ServiceCenter::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    if (obj->type == Constant::TYPE_PERSON) {
        moveKeepingPlace(obj, personContainer.get());
        // x is clamped to -64..130: a doll at -100 moves by 36, one at 200 by -70. y is set to
        // 71.6 in either case.
        double dx = 0;
        if (obj->x() < PERSON_MIN_X) {
            dx = PERSON_MIN_X - obj->x();
        } else if (obj->x() > PERSON_MAX_X) {
            dx = PERSON_MAX_X - obj->x();
        }
        obj->moveBy(dx, PERSON_Y - obj->y());
        return;
    }
    moveKeepingPlace(obj, objContainer.get());
    rt::Rect r = obj->getValidRect(objContainer.get());
    // The bottom edge must end within 41..76: 30 gives dy 11, 80 gives dy -4, and 60 stays put.
    double dy = 0;
    if (r.bottom() < 41) {
        dy = 41 - r.bottom();
    } else if (r.bottom() > 76) {
        dy = 76 - r.bottom();
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(objContainer.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::shiwai
