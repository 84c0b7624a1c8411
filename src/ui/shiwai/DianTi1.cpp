#include "ui/shiwai/DianTi1.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

namespace {
constexpr double LANDING_X = 363;       // persons left of it stand on the landing
constexpr double ITEM_LANDING_X = 366;  // items whose left edge is left of it
constexpr double FOOT_X = 1220;         // persons right of it stand at the flight's foot
constexpr double FOOT_Y = 380;
}  // namespace

const std::vector<DianTi1::Step>& DianTi1::personSteps() {
    static const std::vector<Step> steps{{480, -89}, {590, -10},  {594, -16},  {720, 54},  {834, 131},
                                         {957, 207}, {1082, 268}, {1206, 337}, {1336, 379}};
    return steps;
}

const std::vector<DianTi1::Step>& DianTi1::itemSteps() {
    static const std::vector<Step> steps{{479, -95}, {600, -16},  {727, 58},   {852, 133},
                                         {981, 206}, {1102, 269}, {1230, 336}, {1352, 373}};
    return steps;
}

DianTi1::DianTi1() : DropContainer("ui.shiwai.DianTi1") {
    setClassName("ui.shiwai.DianTi1");
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
}

std::optional<size_t> DianTi1::match(const std::vector<Step>& steps, double x, double y) {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (x < steps[i].first && y < steps[i].second + 20) return i;
    }
    return std::nullopt;
}

bool DianTi1::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        if (p.x > -1094 && p.x < LANDING_X && p.y < -88) return true;
        return p.x > LANDING_X && p.x < 1326 && match(personSteps(), p.x, p.y).has_value();
    }
    rt::Rect r = obj->getValidRect(this);
    if (r.left() > -1130 && r.right() < -752 && r.bottom() < -88) return true;
    if (r.left() > -155 && r.left() < ITEM_LANDING_X && r.bottom() < -88) return true;
    if (r.left() > ITEM_LANDING_X) {
        std::optional<size_t> row = match(itemSteps(), r.left(), r.bottom());
        if (!row) return false;
        // Over the body of the flight (left of the step before) is refused.
        return *row == 0 || r.left() > itemSteps()[*row - 1].first;
    }
    return false;
}

void DianTi1::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveKeepingPlace(obj, container.get());
    double dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p{obj->x(), obj->y()};
        double level = p.y;
        if (p.x < LANDING_X) {
            level = -110;
        } else if (auto row = match(personSteps(), p.x, p.y)) {
            level = personSteps()[*row].second;
        }
        if (p.x > FOOT_X) level = FOOT_Y;
        dy = level - p.y;
    } else {
        rt::Rect r = obj->getValidRect(container.get());
        double level = r.bottom();
        if (r.left() < ITEM_LANDING_X) {
            level = -105;
        } else if (auto row = match(itemSteps(), r.left(), r.bottom())) {
            level = itemSteps()[*row].second;
        }
        dy = level - r.bottom();
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::shiwai
