/*
 * Keeps the chair's occupant in its own sprite, filled either by addPerson at setup or by a drop.
 * handleDrop first releases whoever sits there, then moves the newcomer in and aligns it: people
 * go to the seat point, items are centred.
 */
#include "ui/aiqinhai/HouseDesk.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;
using vo::Constant;

HouseDesk::HouseDesk() : DropContainer("ui.aiqinhai.HouseDesk") {
    setClassName("ui.aiqinhai.HouseDesk");
    stop();
    container = std::make_shared<rt::Sprite>();
    addChild(container);
}

void HouseDesk::addPerson(int n) {
    auto panel = ui::base::PersonPanel::getInstance();
    auto person = panel ? panel->getPerson(n) : nullptr;
    // Without a panel or such a person the chair simply stays empty.
    if (!person) return;
    person->setPosition(seatAt().x, seatAt().y);
    container->addChild(person);
}

bool HouseDesk::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        // People are tested by their origin and may reach lower than items, whose bottom must stay
        // above 21.
        return std::abs(p.x) < 50 && p.y < 60;
    }
    rt::Rect r = obj->getValidRect(this);
    return std::abs(r.x + r.width / 2) < 50 && r.bottom() < 21;
}

void HouseDesk::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Counting down keeps the remaining indexes valid if a release takes a child out of the
    // container. The dropped object itself is skipped, so putting an occupant back on its own
    // chair does not push it off.
    for (int i = container->numChildren() - 1; i >= 0; --i) {
        auto* old = dynamic_cast<InteractiveObj*>(container->getChildAt(i).get());
        if (old && old != obj.get()) old->moveByAndRelease({0, 0}, this);
    }
    ui::shiwai::moveKeepingPlace(obj, container.get());
    if (obj->type == Constant::TYPE_PERSON) {
        obj->moveTo(seatAt().x, seatAt().y);
        return;
    }
    rt::Rect r = obj->getValidRect(container.get());
    const double foot = r.bottom() + obj->bottomOffset;
    // Items are centred on x 0 and only ever lowered: left 10, width 40 and foot -15 give a move
    // of -30 and 15, while a foot at 8 keeps its height.
    obj->moveBy(-(r.x + r.width / 2), foot < 0 ? -foot : 0);
}

}  // namespace ui::aiqinhai
