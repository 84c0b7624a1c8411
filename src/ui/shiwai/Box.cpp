/*
 * Keeps dropped items behind the crate's front by moving them, place unchanged, into a layer at
 * index 0 and re-sorting that layer.
 */
#include "ui/shiwai/Box.h"

#include "ui/base/InteractiveObj.h"
#include "ui/base/SortChildren.h"
#include "ui/shiwai/KeepPlace.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::shiwai {

using ui::base::InteractiveObj;

Box::Box() : DropContainer("ui.shiwai.Box") {
    setClassName("ui.shiwai.Box");
    disacceptableList.push_back(vo::Constant::TYPE_PERSON);
    container = std::make_shared<rt::Sprite>();
    addChildAt(container, 0);
    for (const char* name : {"orange", "lemon"}) {
        // Fruit from the art joins the same layer, so dropped items are sorted among it.
        if (auto view = getChildByName(name)) moveKeepingPlace(view, container.get());
    }
}

bool Box::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    rt::Rect r = obj->getValidRect(this);
    // An item with top -90 and bottom 10 crosses -40 and fits; one with top -30 lies wholly below
    // the line and is refused.
    return r.left() > -103 && r.right() < 98 && r.bottom() > -40 && r.top() < -40;
}

void Box::handleDrop(const vo::TouchedPointItem& item) {
    auto obj = std::dynamic_pointer_cast<InteractiveObj>(item.view.lock());
    if (!obj) return;
    moveKeepingPlace(obj, container.get());
    ui::base::SortChildren::sort(container.get(), obj.get());
}

}  // namespace ui::shiwai
