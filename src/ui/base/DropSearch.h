#pragma once
#include <cstdint>
#include <vector>

#include "rt/core/Geometry.h"

namespace rt {
class Container;
class DisplayObject;
}  // namespace rt

namespace vo {
struct TouchedPointItem;
}

namespace ui::base {

class IDropHandler;

// What the two target bases share.
namespace dropsearch {

// The dragged item's type; false when the view is not an item.
bool itemType(const vo::TouchedPointItem& item, int32_t& type);
// The list test: an accept list wins over the refuse list.
bool listsAccept(const std::vector<int32_t>& acceptable, const std::vector<int32_t>& disacceptable, int32_t type);
// Every object from `from` up to the top of its branch is visible.
bool branchVisible(const rt::DisplayObject* from);
// The children of container, bottom first, asked for a handler.
IDropHandler* findInContainer(rt::Container* container, const vo::TouchedPointItem& item, IDropHandler* lastHandler);
// A point of `from`'s parent in `to`'s coordinates, through the stage.
rt::Point toLocal(const rt::DisplayObject* from, const rt::DisplayObject* to);

}  // namespace dropsearch
}  // namespace ui::base
