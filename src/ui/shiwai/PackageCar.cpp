/*
 * Accepts suitcases and persons, moves them into one rider layer and shifts them onto the
 * platform. canAcceptItem tests in the trolley's own coordinates, while handleDrop measures again
 * in the layer after the move, so its limits apply to the layer. A drop ends with a depth sort of
 * the riders; addItem neither shifts nor sorts.
 */
#include "ui/shiwai/PackageCar.h"

#include "ui/base/DropSearch.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/Package.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

namespace {

constexpr double PERSON_FEET = 73;

// The point is converted before addChild, because afterwards the view's position would already be
// read against the new parent.
void moveKeepingPlace(const std::shared_ptr<rt::DisplayObject>& view, rt::Container* layer) {
    rt::Point p = ui::base::dropsearch::toLocal(view.get(), layer);
    layer->addChild(view);
    view->setPosition(p.x, p.y);
}

}  // namespace

PackageCar::PackageCar() : InteractiveContainer("ui.shiwai.PackageCar") {
    setClassName("ui.shiwai.PackageCar");
    type = Constant::TYPE_PACKAGE_CAR;
    inHandLimit = 120;
    acceptableList = {Constant::TYPE_PACKAGE, Constant::TYPE_PERSON};
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
    childContainers = {rt::Weak<rt::Container>(container.get())};
}

void PackageCar::addItem(const std::shared_ptr<Package>& suitcase) {
    if (suitcase) moveKeepingPlace(suitcase, container.get());
}

bool PackageCar::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        // A person is judged by a single point, a suitcase below by the centre of its valid rect.
        rt::Point p = getLocalPt(obj);
        return p.x > -17 && p.x < 183 && p.y > 68 && p.y < 101;
    }
    if (obj->type == Constant::TYPE_PACKAGE) {
        rt::Rect r = obj->getValidRect(this);
        return rt::Rect{-40, -124, 216, 196}.contains(r.x + r.width / 2, r.y + r.height / 2);
    }
    return false;
}

void PackageCar::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveKeepingPlace(obj, container.get());
    double dx = 0, dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        // The y is already in layer coordinates here, so this lands the person at exactly 73 and
        // leaves x alone.
        dy = PERSON_FEET - obj->y();
    } else {
        rt::Rect r = obj->getValidRect(container.get());
        // The suitcase moves only as far as needed: a left edge at -70 gives dx 12, and a bottom
        // at 120 gives dy -13.
        if (r.left() < -58) {
            dx = -58 - r.left();
        } else if (r.right() > 207) {
            dx = 207 - r.right();
        }
        if (r.bottom() < 71) {
            dy = 71 - r.bottom();
        } else if (r.bottom() > 107) {
            dy = 107 - r.bottom();
        }
    }
    obj->moveBy(dx, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{dx, dy});
}

}  // namespace ui::shiwai
