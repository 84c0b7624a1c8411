/*
 * Finds the target for a dragged item among the targets nested here and this one. findHandler asks
 * the registered containers first, so a nested target wins, then tests itself: type lists and
 * visibility, and last the subclass's canAcceptItem.
 */
#include "ui/base/DropContainer.h"

#include <algorithm>

#include "ui/base/DropSearch.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::base {

DropContainer::DropContainer() : rt::MovieClip() {
    init();
}

DropContainer::DropContainer(const std::string& symbolName) : rt::MovieClip(symbolName) {
    init();
}

void DropContainer::init() {
    setClassName("ui.base.DropContainer");
    disacceptableList = {vo::Constant::TYPE_CART};
}

IDropHandler* DropContainer::findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    rt::DisplayObject* view = item.view.get();
    // An item that is itself a target cannot be dropped into itself.
    if (!view || view == this) return nullptr;
    // The check keeps repeated searches from registering the target twice.
    bool listed = std::any_of(childContainers.begin(), childContainers.end(),
                              [this](const rt::Weak<rt::Container>& c) { return c.get() == this; });
    if (!listed) childContainers.emplace_back(this);
    // Nested targets first, in the registered order.
    std::vector<rt::Weak<rt::Container>> containers = childContainers;
    for (const auto& c : containers) {
        // A container freed since it was registered gives null here and simply yields no handler.
        if (IDropHandler* found = findInContainer(c.get(), item, lastHandler)) return found;
    }
    // Tested only after the nested search, so targets inside the last handler can still be found.
    if (lastHandler == this) return nullptr;
    int32_t type = 0;
    if (!dropsearch::itemType(item, type) || !canAccept(type)) return nullptr;
    return canAcceptItem(item) ? this : nullptr;
}

rt::Rect DropContainer::getPlaceArea() {
    return localBounds();
}

bool DropContainer::canAccept(int32_t type) {
    return dropsearch::listsAccept(acceptableList, disacceptableList, type) && isVisible();
}

bool DropContainer::isVisible() {
    return dropsearch::branchVisible(this);
}

IDropHandler* DropContainer::findInContainer(rt::Container* container, const vo::TouchedPointItem& item,
                                             IDropHandler* lastHandler) {
    return dropsearch::findInContainer(container, item, lastHandler);
}

rt::Point DropContainer::getLocalPt(const InteractiveObj* item) {
    if (!item) return {};
    if (!isOnStage()) {
        // Culled: measure in the floor's item layer, relative to this target.
        vo::SceneItemInfo::Ptr info = getSceneInfo();
        if (rt::Container* layer = info ? info->container.get() : nullptr) {
            rt::Point p = dropsearch::toLocal(item, layer);
            // A layer point (500, 300) with the target at (420, 100) gives (80, 200). The target's
            // own scale and rotation are not applied.
            return {p.x - x(), p.y - y()};
        }
    }
    return dropsearch::toLocal(item, this);
}

}  // namespace ui::base
