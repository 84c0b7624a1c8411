/*
 * Keeps what lies on the plate in one layer, so it travels with the plate. Items enter by addItem,
 * which keeps their exact place, or by handleDrop, which centres them; both sort the layer
 * afterwards.
 */
#include "ui/shiwai/Plante.h"

#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

Plante::Plante() : InteractiveContainer("ui.shiwai.Plante") {
    setClassName("ui.shiwai.Plante");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    objContainer = std::make_shared<rt::Sprite>();
    addChild(objContainer);
}

void Plante::addItem(const std::shared_ptr<InteractiveObj>& item) {
    if (!item) return;
    moveKeepingPlace(item, objContainer.get());
    ui::base::SortChildren::sort(objContainer.get(), item.get());
}

bool Plante::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    // Any overlap with the hit rect is enough; the item's centre may lie outside the plate.
    return obj && obj->getValidRect(this).intersects(hitRect());
}

void Plante::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveKeepingPlace(obj, objContainer.get());
    rt::Rect r = obj->getValidRect(objContainer.get());
    double dx = -(r.x + r.width / 2);
    // Items taller than 100 stand with their bottom at y 56, so a bottom at 20 gives dy 36. Lower
    // ones are centred on y 0.
    double dy = r.height > 100 ? 56 - r.bottom() : -(r.y + r.height / 2);
    obj->moveBy(dx, dy);
    ui::base::SortChildren::sort(objContainer.get(), obj.get(), rt::Point{dx, dy});
}

}  // namespace ui::shiwai
