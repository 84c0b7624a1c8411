/*
 * Builds the clip from its symbol and gives its bounds, in its own coordinates, as the place area.
 */
#include "ui/base/NormalSceneItem.h"

namespace ui::base {

NormalSceneItem::NormalSceneItem() : NormalSceneItem("ui.base.NormalSceneItem") {}

NormalSceneItem::NormalSceneItem(const std::string& symbolName) : rt::MovieClip(symbolName) {
    setClassName(symbolName);
}

rt::Rect NormalSceneItem::getPlaceArea() {
    return getBounds(this);
}

}  // namespace ui::base
