/*
 * Holds the stateless tests and the tree walk that drop targets share. findInContainer asks each
 * child handler in turn, and a handler may search its own containers the same way, so the search
 * goes deeper until one answers.
 */
#include "ui/base/DropSearch.h"

#include <algorithm>
#include <memory>

#include "rt/display/Container.h"
#include "ui/base/IDropHandler.h"
#include "ui/base/InteractiveObj.h"
#include "vo/TouchedPointItem.h"

namespace ui::base::dropsearch {

bool itemType(const vo::TouchedPointItem& item, int32_t& type) {
    auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
    if (!obj) return false;
    type = obj->type;
    return true;
}

bool listsAccept(const std::vector<int32_t>& acceptable, const std::vector<int32_t>& disacceptable, int32_t type) {
    // With accept {3} and refuse {3}, type 3 passes and 4 fails; with both lists empty every type
    // passes.
    if (!acceptable.empty()) return std::find(acceptable.begin(), acceptable.end(), type) != acceptable.end();
    return std::find(disacceptable.begin(), disacceptable.end(), type) == disacceptable.end();
}

bool branchVisible(const rt::DisplayObject* from) {
    for (const rt::DisplayObject* o = from; o; o = o->parent()) {
        if (!o->visible()) return false;
    }
    return true;
}

IDropHandler* findInContainer(rt::Container* container, const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
    if (!container) return nullptr;
    // A snapshot: a search never changes the tree, but a child may be freed
    // by whatever a nested target does.
    std::vector<rt::DisplayObjectPtr> children = container->children();
    for (const auto& child : children) {
        auto* handler = dynamic_cast<IDropHandler*>(child.get());
        // The walk does not look inside a child that is no handler; targets below it need their
        // container registered.
        if (!handler) continue;
        if (IDropHandler* found = handler->findHandler(item, lastHandler)) return found;
    }
    return nullptr;
}

rt::Point toLocal(const rt::DisplayObject* from, const rt::DisplayObject* to) {
    // x and y are in the parent's space, so the parent converts them; without a parent they are
    // taken as global.
    rt::Point p{from->x(), from->y()};
    if (auto* parent = from->parent()) p = parent->localToGlobal(p);
    return to->globalToLocal(p);
}

}  // namespace ui::base::dropsearch
