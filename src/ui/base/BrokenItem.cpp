/*
 * Gives way to the whole item kept in view when sent to its birth place.
 */
#include "ui/base/BrokenItem.h"

namespace ui::base {

BrokenItem::BrokenItem() : BrokenItem("ui.base.BrokenItem") {}

BrokenItem::BrokenItem(const std::string& symbolName) : InteractiveObj(symbolName) {
    setClassName(symbolName);
    type = 0;
    destroyable = true;
}

void BrokenItem::reborn() {
    auto keep = keepAlive();
    cancelPendingPress();
    if (auto* p = parent()) p->removeChild(this);
    // Moved out first, so view is already empty during the whole item's reborn.
    if (auto whole = std::move(view)) whole->reborn();
    view.reset();
    destroy();
}

}  // namespace ui::base
