/*
 * Gathers small items in a layer that travels with the plate. A drop is checked by size and
 * position, moved into the layer where it lies, and then restacked; addItem does only the move,
 * without the checks of canAcceptItem.
 */
#include "ui/nanji/PanZi.h"

#include <cmath>

#include "ui/base/SortChildren.h"
#include "ui/nanji/CabinLayer.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::nanji {

using ui::base::InteractiveObj;

PanZi::PanZi() : InteractiveContainer("ui.nanji.PanZi") {
    setClassName("ui.nanji.PanZi");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    itemLayer = makeLayer(*this, {});
}

void PanZi::addItem(const std::shared_ptr<InteractiveObj>& item) {
    if (item && item.get() != this) ui::shiwai::moveKeepingPlace(item, itemLayer.get());
}

bool PanZi::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    // The plate can be dragged too, so it must never be put into its own layer.
    if (!obj || obj == this) return false;
    rt::Rect r = obj->getValidRect(this);
    // A width of exactly 150 passes, but the other limits are strict: a bottom at -40 or 20 is
    // refused.
    return r.width <= MAX_WIDTH && std::abs(r.x + r.width / 2) < CENTRE_REACH && r.bottom() > BOTTOM_TOP &&
           r.bottom() < BOTTOM_LOW;
}

void PanZi::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj || obj.get() == this) return;
    ui::shiwai::moveKeepingPlace(obj, itemLayer.get());
    ui::base::SortChildren::sort(itemLayer.get(), obj.get());
}

}  // namespace ui::nanji
