/*
 * Uses the floe itself as the layer for what stands on it, so dropped things become its direct
 * children beside the resident and the wrapped ice. Persons are tested and placed by their own
 * point, other items by rectangle and foot line. The drop's vertical correction goes to both the
 * move and the sort.
 */
#include "ui/nanji/NanJiIceBlock.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/nanji/ResidentPlace.h"
#include "ui/nanji/StaticLayer.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;
using vo::Constant;

NanJiIceBlock::NanJiIceBlock() : DropContainer("ui.nanji.NanJiIceBlock") {
    setClassName("ui.nanji.NanJiIceBlock");
    // The ice stays behind whoever stands on it.
    StaticLayer::wrap(*this, "ice");
    // Comes after the ice is wrapped, so the resident is added to a floe whose backdrop is already
    // in place.
    takeResident(RESIDENT, *this, RESIDENT_AT, this);
}

bool NanJiIceBlock::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    if (obj->type == Constant::TYPE_PERSON) {
        rt::Point p = getLocalPt(obj);
        return p.x > -263 && p.x < 342 && p.y < 208;
    }
    rt::Rect r = obj->getValidRect(this);
    return r.left() > -304 && r.right() < 352 && r.bottom() < 188;
}

void NanJiIceBlock::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    ui::shiwai::moveKeepingPlace(obj, this);
    double dy = 0;
    if (obj->type == Constant::TYPE_PERSON) {
        // A person is held within the band: y 100 gives dy = 37, y 200 gives dy = -33, and y 150
        // stays.
        if (obj->y() < TOP_LINE) {
            dy = TOP_LINE - obj->y();
        } else if (obj->y() > LOW_LINE) {
            dy = LOW_LINE - obj->y();
        }
    } else {
        const double foot = obj->getValidRect(this).bottom() + obj->bottomOffset;
        // Other items are only pushed down to the top line; a foot below LOW_LINE is left where it
        // is.
        if (foot < TOP_LINE) dy = TOP_LINE - foot;
    }
    obj->moveBy(0, dy);
    ui::base::SortChildren::sort(this, obj.get(), rt::Point{0, dy});
}

}  // namespace ui::nanji
