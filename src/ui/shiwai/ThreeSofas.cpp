/*
 * Seats one drop at a time on the nearest of the sofa's seats. Each seat is a SeatLayer placed at
 * its SEAT_X, and handleDrop has it put out its occupant before it takes the newcomer. Dolls then
 * sit at the seat's origin, while items are centred by their rectangle.
 */
#include "ui/shiwai/ThreeSofas.h"

#include <cmath>

#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

ThreeSofas::ThreeSofas() : DropContainer("ui.shiwai.ThreeSofas") {
    setClassName("ui.shiwai.ThreeSofas");
    for (size_t i = 0; i < seats.size(); ++i) {
        seats[i] = std::make_shared<SeatLayer>();
        seats[i]->setPosition(SEAT_X[i], SEAT_Y);
        addChild(seats[i]);
        childContainers.emplace_back(seats[i].get());
    }
    // The art's hat sits in the middle and its orange on the right.
    auto seatArt = [this](const char* name, size_t seat) {
        if (auto view = getChildByName(name)) moveKeepingPlace(view, seats[seat].get());
    };
    seatArt("hat", 1);
    seatArt("orange", 2);
}

int ThreeSofas::seatFor(double x) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(SEAT_X.size()); ++i) {
        // The strict comparison leaves a tie with the lower seat. However far away x is, the
        // result is a valid index.
        if (std::abs(x - SEAT_X[i]) < std::abs(x - SEAT_X[best])) best = i;
    }
    return best;
}

bool ThreeSofas::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -286 && p.x < 286 && p.y > -108 && p.y < 86;
    }
    rt::Rect r = obj->getValidRect(this);
    // Items need their full width within -306..300 and their bottom within -125..40, where a doll
    // is tested by its origin.
    return r.left() > -306 && r.right() < 300 && r.bottom() > -125 && r.bottom() < 40;
}

void ThreeSofas::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    rt::Rect r = obj->getValidRect(this);
    // Chosen by the middle of the rectangle: x -40 with width 100 gives 10.
    const std::shared_ptr<SeatLayer>& seat = seats[static_cast<size_t>(seatFor(r.x + r.width / 2))];
    // Must come before take(), or the newcomer would already be on the seat when it is cleared.
    seat->putOut({30, 50}, this);
    seat->take(obj);
    if (obj->type == Constant::TYPE_PERSON) {
        obj->moveTo(0, 0);
        obj->doAction(vo::ItemAction(vo::ItemAction::SIT));
        return;
    }
    // Centred on the seat, its bottom on y 13 of the sofa.
    rt::Rect s = obj->getValidRect(seat.get());
    // s is in seat coordinates and the seat lies at SEAT_Y, so sofa y 13 becomes 13 - SEAT_Y
    // there. With s.x -10 and width 40 the centre is 10, and the item moves by -10.
    obj->moveBy(-(s.x + s.width / 2), (13 - SEAT_Y) - s.bottom());
}

}  // namespace ui::shiwai
