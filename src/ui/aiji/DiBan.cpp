/*
 * Takes drops over the temple floor and pulls them back inside its limits. The area accepted is
 * wider than the area where things may stay, so handleDrop shifts what lands near an edge. Whether
 * the throne's space is open to the floor depends on EggAni, which is asked again at each drop.
 * The sceptre, the resident and dropped objects share container and so one depth order.
 */
#include "ui/aiji/DiBan.h"

#include <algorithm>

#include "ui/aiji/EggAni.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/Person.h"
#include "ui/base/Resident.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::aiji {

using ui::base::InteractiveObj;
using vo::Constant;

namespace {
const rt::Point RESIDENT_AT{272, -54};

// False while no EggAni exists, and also while the reveal is still short of its last frame.
bool throneRevealed() {
    EggAni* reveal = EggAni::instance();
    return reveal && reveal->isComplete();
}
}  // namespace

DiBan::DiBan() : DropContainer("ui.aiji.DiBan") {
    setClassName("ui.aiji.DiBan");
    disacceptableList = {Constant::TYPE_CART};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    childContainers.emplace_back(container.get());
    if (auto sceptre = getChildByName("quanZhang")) ui::shiwai::moveKeepingPlace(sceptre, container.get());
    // Must follow the creation of container, which receives the resident.
    takeResident();
}

void DiBan::takeResident() {
    auto person = ui::base::takeResident(RESIDENT);
    if (!person) return;
    container->addChild(person);
    person->setPosition(RESIDENT_AT.x, RESIDENT_AT.y);
}

// A person at (0, -230) is accepted before the reveal and refused after it, while one at (0, -200)
// is accepted in both cases. An item is refused only if its whole width lies within the throne's
// span and its bottom is above -282.
bool DiBan::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    const bool revealed = throneRevealed();
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        if (!(p.x > -1045 && p.x < 1060)) return false;
        return !(revealed && p.x > -208 && p.x < 211 && p.y < -224);
    }
    rt::Rect r = obj->getValidRect(this);
    if (!(r.left() > -1090 && r.right() < 1088)) return false;
    return !(revealed && r.left() > -233 && r.right() < 194 && r.bottom() < -282);
}

void DiBan::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, container.get());
    double dx = 0, dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        const double x = obj->x(), y = obj->y();
        dx = std::clamp(x, -896.0, 898.0) - x;
        dy = std::clamp(y, -205.0, 87.0) - y;
    } else {
        rt::Rect r = obj->getValidRect(container.get());
        if (r.left() < -916)
            dx = -916 - r.left();
        else if (r.right() > 913)
            dx = 913 - r.right();
        const double f = r.bottom() + obj->bottomOffset;
        // Near the two side walls the floor ends higher, at 22 instead of 87. An item from -800 to
        // -700 with its foot at 60 is raised by 38; in the middle the same foot stays.
        const bool sideZone = (r.left() > -934 && r.right() < -478) || (r.left() > 459 && r.right() < 932);
        if (f < -200)
            dy = -200 - f;
        else if (sideZone && f > 22)
            dy = 22 - f;
        else if (!sideZone && f > 87)
            dy = 87 - f;
    }
    obj->moveBy(dx, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{dx, dy});
}

}  // namespace ui::aiji
