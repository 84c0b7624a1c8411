/*
 * Builds a stage whose stands take their instruments at construction, places one resident on it,
 * and accepts drops within bounds that differ for persons and items. A dropped object is
 * reparented into `container`, lowered or raised to the floor that its x position selects, and
 * then sorted among its siblings with the same shift.
 */
#include "ui/aiqinhai/MusicCenter.h"

#include <string>

#include "log.h"
#include "ui/base/Resident.h"
#include "ui/aiqinhai/Stone.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;
using vo::Constant;

MusicCenter::MusicCenter() : DropContainer("ui.aiqinhai.MusicCenter") {
    setClassName("ui.aiqinhai.MusicCenter");
    stop();
    if (auto lights = getChild<rt::MovieClip>("lights")) lights->gotoAndStop(1);
    container = getChild<rt::MovieClip>("container");
    if (!container) {
        log(this, "art missing: container");
        return;
    }
    container->stop();
    childContainers.push_back(rt::Weak<rt::Container>(container.get()));
    for (int i = 1; i <= 3; ++i) {
        // Each stand adopts the instrument of its own number, so qin2 goes into stone2.
        auto stand = container->getChild<Stone>("stone" + std::to_string(i));
        auto qin = container->getChild<InteractiveObj>("qin" + std::to_string(i));
        if (stand && qin) stand->addItem(qin);
        else log(this, "art missing: stone/qin " + std::to_string(i));
    }
    if (auto person = ui::base::takeResident(RESIDENT)) {
        person->setPosition(residentAt().x, residentAt().y);
        // The cap on the index puts the resident just above the lowest child, or at 0 in an empty
        // container.
        container->addChildAt(person, std::min(1, container->numChildren()));
    }
}

bool MusicCenter::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !container) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -542 && p.x < 542 && p.y < 382;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -616 && r.right() < 616 && r.bottom() < 338;
}

void MusicCenter::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || !container) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    double dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        const double x = obj->x(), y = obj->y();
        double to = y;
        // A person's y is clamped between the floor's back line and 344: at (400, 200) it moves
        // down 81 to 281, while at (100, 200) it stays.
        const double top = x > 330 ? 281 : 171;
        if (to < top) to = top;
        if (to > 344) to = 344;
        dy = to - y;
    } else {
        rt::Rect r = obj->getValidRect(this);
        // Items are only ever lowered: with its right edge at 300 and bottom at 150, one moves
        // down 28 to 178.
        const double top = r.right() > 336 ? 274 : 178;
        if (r.bottom() < top) dy = top - r.bottom();
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::aiqinhai
