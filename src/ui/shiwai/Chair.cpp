/*
 * Seats one dropped person or item: canAcceptItem tests a person by its point and other items by
 * their rectangle, and handleDrop puts the old occupant out before it takes and places the
 * newcomer.
 */
#include "ui/shiwai/Chair.h"

#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

Chair::Chair() : DropContainer("ui.shiwai.Chair") {
    setClassName("ui.shiwai.Chair");
    container = std::make_shared<SeatLayer>();
    addChild(container);
}

bool Chair::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -45 && p.x < 75 && p.y < 122;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.width <= 200 && r.left() > -101 && r.right() < 101 && r.bottom() < 58;
}

void Chair::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    container->putOut({PUT_OUT_X, 0}, this);
    container->take(obj);
    if (obj->type == Constant::TYPE_PERSON) {
        obj->moveTo(-3, 58);
        obj->doAction(vo::ItemAction(vo::ItemAction::SIT));
        return;
    }
    rt::Rect r = obj->getValidRect(container.get());
    // Centres the item on x 0 with its foot, bottom plus bottomOffset, at 14: x 20, width 60,
    // bottom -30 and offset 5 give a move of (-50, 39).
    obj->moveBy(-(r.x + r.width / 2), 14 - r.bottom() - obj->bottomOffset);
}

}  // namespace ui::shiwai
