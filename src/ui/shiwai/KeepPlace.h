#pragma once
#include <memory>

namespace rt {
class Container;
class DisplayObject;
}  // namespace rt

namespace ui::shiwai {

// Moves view into layer without moving it on screen: its position is mapped
// from its old parent into the layer. index < 0 puts it on top.
void moveKeepingPlace(const std::shared_ptr<rt::DisplayObject>& view, rt::Container* layer, int index = -1);

}  // namespace ui::shiwai
