#include "ui/shiwai/DianTi2.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;
using vo::Constant;

const std::vector<DianTi2::Step>& DianTi2::steps() {
    static const std::vector<Step> rows{{-378, -40}, {-500, 40},  {-622, 108}, {-745, 180},
                                        {-868, 243}, {-995, 307}, {-1123, 375}};
    return rows;
}

DianTi2::DianTi2() : DropContainer("ui.shiwai.DianTi2") {
    setClassName("ui.shiwai.DianTi2");
    container = std::make_shared<rt::Sprite>();
    container->setName("container");
    addChild(container);
}

std::optional<size_t> DianTi2::match(double x, double y) {
    const auto& rows = steps();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (x > rows[i].first && y < rows[i].second + 20) return i;
    }
    return std::nullopt;
}

bool DianTi2::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        if (p.y < -90 && ((p.x > -250 && p.x < 305) || (p.x > 880 && p.x < 1051))) return true;
        return p.x > -1123 && p.x < -250 && match(p.x, p.y).has_value();
    }
    rt::Rect r = obj->getValidRect(this);
    if (r.bottom() < -110 && ((r.right() > -257 && r.right() < 317) || (r.left() > 855 && r.right() < 1112)))
        return true;
    if (r.left() < -250) {
        std::optional<size_t> row = match(r.right(), r.bottom());
        if (!row) return false;
        return *row == 0 || r.right() < steps()[*row - 1].first;
    }
    return false;
}

void DianTi2::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveKeepingPlace(obj, container.get());
    double dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        double level = obj->y();
        if (obj->x() > -250) {
            level = -120;
        } else if (auto row = match(obj->x(), obj->y())) {
            level = steps()[*row].second;
        }
        dy = level - obj->y();
    } else {
        rt::Rect r = obj->getValidRect(container.get());
        double level = r.bottom();
        if (r.left() > -257) {
            level = -120;
        } else if (auto row = match(r.right(), r.bottom())) {
            level = steps()[*row].second;
        }
        dy = level - r.bottom();
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(container.get(), obj.get(), rt::Point{0, dy});
}

}  // namespace ui::shiwai
