/*
 * Takes a drop into its container and then treats persons and things differently. A person is sent
 * to one of the two staircases, which moves it from there on; another item is pushed right and
 * down until it stands within the base limits. Persons from another floor skip the drop and go
 * straight to the staircase for their direction.
 */
#include "ui/base/BaseEscalator.h"

#include "controller/sound/SoundCtrller.h"
#include "log.h"
#include "ui/RewardsCollection.h"
#include "ui/base/AutoEscalator.h"
#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

namespace {

// An unset value fails every comparison.
bool less(double a, const std::optional<double>& b) {
    return b && a < *b;
}
bool greater(double a, const std::optional<double>& b) {
    return b && a > *b;
}

}  // namespace

BaseEscalator::BaseEscalator() : DropContainer() {
    init();
}

BaseEscalator::BaseEscalator(const std::string& symbolName) : DropContainer(symbolName) {
    init();
}

void BaseEscalator::init() {
    setClassName("ui.base.BaseEscalator");
    disacceptableList.clear();
    // Both staircases are optional: a name missing from the art, or of another class, leaves the
    // pointer null.
    downStairs = dynamic_cast<AutoEscalator*>(getChildByName("down").get());
    upStairs = dynamic_cast<AutoEscalator*>(getChildByName("up").get());
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    childContainers.emplace_back(container.get());
}

bool BaseEscalator::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == vo::Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        // Either strictly left of personX and below personY, or at personX2 and further left at
        // any height.
        return (less(p.x, personX) && greater(p.y, personY)) || (personX2 && p.x <= *personX2);
    }
    rt::Rect r = obj->getValidRect(this);
    // The item must lie wholly to the left of the point and reach below it. With the point at
    // (300, 200), a right edge of 280 and a bottom of 210 pass.
    bool under1 = objPt1 && r.bottom() > objPt1->y && r.right() < objPt1->x;
    bool under2 = objPt2 && r.bottom() > objPt2->y && r.right() < objPt2->x;
    return under1 || under2 || less(r.right(), objLeft);
}

void BaseEscalator::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    // Worked out under the old parent, so the object stays where it was let go.
    rt::Point p = dropsearch::toLocal(obj.get(), container.get());
    container->addChild(obj);
    obj->setPosition(p.x, p.y);
    if (obj->type == vo::Constant::TYPE_PERSON) {
        auto rewards = ui::RewardsCollection::getInstance();
        if (rewards && !rewards->hasGot(REWARD)) rewards->show(REWARD);
        controller::sound::SoundCtrller::getInstance().showFx("FX_ESLATOR");
        AutoEscalator* down = downStairs.get();
        AutoEscalator* up = upStairs.get();
        AutoEscalator* stairs = nullptr;
        if (down && up) {
            // With both staircases, a person standing below personLiftY goes down and any other
            // goes up; while the value is unset, all go up.
            stairs = greater(obj->y(), personLiftY) ? down : up;
        } else {
            stairs = down ? down : up;
        }
        if (!stairs) {
            log(this, "Error no staircase");
            return;
        }
        stairs->handle(obj.get());
        return;
    }
    rt::Rect r = obj->getValidRect(container.get());
    rt::Point push;
    // A left edge at 80 with a base of 100 gives a push of 20. An edge already past its limit is
    // not pulled back.
    if (less(r.left(), objBaseX)) push.x = *objBaseX - r.left();
    if (less(r.bottom(), objBaseY)) push.y = *objBaseY - r.bottom();
    obj->moveBy(push.x, push.y);
    SortChildren::sort(container.get(), obj.get(), push);
}

void BaseEscalator::handleAutoPerson(InteractiveObj* person, int dir) {
    AutoEscalator* stairs = dir == 1 ? downStairs.get() : upStairs.get();
    if (!stairs) {
        log(this, "Error no staircase", dir);
        return;
    }
    stairs->antiHandle(person);
}

}  // namespace ui::base
