/*
 * Accepts an item near a fixed standing point and snaps it there, after pushing out a person
 * already in the window. The window number picks that point at construction, and both the reach
 * test and the final placement use it.
 */
#include "ui/aiqinhai/HouseWindow.h"

#include <cmath>

#include "ui/base/Person.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

rt::Point HouseWindow::hitPtOf(int number) {
    switch (number) {
        case 1: return {6.35, 95.45};
        case 4: return {4.8, 174};
        default: return {4.35, 130};
    }
}

HouseWindow::HouseWindow(const std::string& dottedName, int number)
    : DropContainer(dottedName), hitPt(hitPtOf(number)) {
    setClassName(dottedName);
    stop();
    acceptableList = {vo::Constant::TYPE_PERSON};
}

bool HouseWindow::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Point p = getLocalPt(obj);
    // For window 1, at (6.35, 95.45), x must lie between -43.65 and 56.35 and y between 15.45 and
    // 175.45, limits excluded.
    return std::abs(p.x - hitPt.x) < 50 && std::abs(p.y - hitPt.y) < 80;
}

void HouseWindow::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // One person a window: the one there steps out, from 100 lower.
    for (int i = numChildren() - 1; i >= 0; --i) {
        // Counting down keeps the remaining indexes valid if a released person leaves this window.
        auto* old = dynamic_cast<ui::base::Person*>(getChildAt(i).get());
        if (old && old != obj.get()) old->moveByAndRelease({0, 100}, this);
    }
    ui::shiwai::moveKeepingPlace(obj, this);
    auto* person = dynamic_cast<ui::base::Person*>(obj.get());
    const double drop = person && person->skin() == TALL_SKIN ? TALL_DROP : 0;
    obj->moveTo(hitPt.x, hitPt.y + drop);
}

}  // namespace ui::aiqinhai
