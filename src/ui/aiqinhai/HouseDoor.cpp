/*
 * Flips a two-frame door clip on each tap and shows the room container only while the door is
 * open. That visibility also gates drops: an item is accepted only into a visible room, then
 * reparented into it and lowered or raised to one foot line.
 */
#include "ui/aiqinhai/HouseDoor.h"

#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiqinhai {

using ui::base::InteractiveObj;

HouseDoor::HouseDoor() : DropContainer("ui.aiqinhai.HouseDoor") {
    setClassName("ui.aiqinhai.HouseDoor");
    stop();
    acceptableList = {vo::Constant::TYPE_PERSON};
    door = getChild<rt::MovieClip>("door");
    container = getChild<rt::Container>("container");
    if (!door || !container) {
        log(this, "art missing: door or container");
        return;
    }
    door->gotoAndStop(FRAME_CLOSED);
    container->setVisible(false);
    click_ = std::make_shared<MouseClick>(door.get(), &HouseDoor::onTap, this);
}

void HouseDoor::onTap(const rt::Point&) {
    // Subtracting from 3 swaps the two frames: 3 - 1 = 2 opens the door, 3 - 2 = 1 closes it.
    door->gotoAndStop(3 - door->currentFrame());
    const bool open = isOpen();
    controller::sound::SoundCtrller::getInstance().showFx(open ? "FX_OPEN_DOOR" : "FX_CLOSE_DOOR");
    container->setVisible(open);
}

bool HouseDoor::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj || !container || !container->visible()) return false;
    rt::Point p = ui::base::dropsearch::toLocal(obj, container.get());
    return p.x > -81 && p.x < 115 && p.y > -2 && p.y < 206;
}

void HouseDoor::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || !container) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    // Corrects y alone, so x stays as dropped: from y 120 the item moves down 65 to 185.
    obj->moveBy(0, FOOT_Y - obj->y());
}

}  // namespace ui::aiqinhai
