/*
 * Finds the drop target for an item, asking the registered child containers first and the object
 * itself last, so a nested target wins over the one around it. The object answers for itself only
 * if its type lists, its visibility and canAcceptItem all agree; that last hook refuses by
 * default, so a subclass must override it to take anything.
 */
#include "ui/base/InteractiveContainer.h"

#include "ui/base/DropSearch.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

InteractiveContainer::InteractiveContainer() : InteractiveObj() {
    init();
}

InteractiveContainer::InteractiveContainer(const std::string& symbolName) : InteractiveObj(symbolName) {
    init();
}

void InteractiveContainer::init() {
    setClassName("ui.base.InteractiveContainer");
    disacceptableList = {vo::Constant::TYPE_CART};
}

IDropHandler* InteractiveContainer::findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    rt::DisplayObject* view = item.view.get();
    if (!view || view == this) return nullptr;
    // A copy, so the loop survives a nested search that changes childContainers.
    std::vector<rt::Weak<rt::Container>> containers = childContainers;
    for (const auto& c : containers) {
        if (IDropHandler* found = findInContainer(c.get(), item, lastHandler)) return found;
    }
    // Checked after the nested search: the last handler may not take the item back, but targets
    // inside it may.
    if (lastHandler == this) return nullptr;
    int32_t type = 0;
    if (!dropsearch::itemType(item, type) || !canAccept(type)) return nullptr;
    return canAcceptItem(item) ? this : nullptr;
}

rt::Point InteractiveContainer::getLocalPt(const InteractiveObj* item) {
    return item ? dropsearch::toLocal(item, this) : rt::Point{};
}

bool InteractiveContainer::canAccept(int32_t type) {
    return dropsearch::listsAccept(acceptableList, disacceptableList, type) && isVisible();
}

bool InteractiveContainer::isVisible() {
    if (!isOnStage() || !parent()) return false;
    return dropsearch::branchVisible(this);
}

IDropHandler* InteractiveContainer::findInContainer(rt::Container* container, const vo::TouchedPointItem& item,
                                                    IDropHandler* lastHandler) {
    return dropsearch::findInContainer(container, item, lastHandler);
}

}  // namespace ui::base
