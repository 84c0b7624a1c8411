/*
 * Moves a named child into a new layer at index 0, behind its former siblings; a missing child
 * changes nothing.
 */
#include "ui/nanji/StaticLayer.h"

namespace ui::nanji {

std::shared_ptr<StaticLayer> StaticLayer::wrap(rt::Container& parent, const std::string& name) {
    auto art = parent.getChildByName(name);
    if (!art) return nullptr;
    auto layer = std::make_shared<StaticLayer>();
    layer->setName(name + "Layer");
    parent.addChildAt(layer, 0);
    layer->addChild(art);
    return layer;
}

}  // namespace ui::nanji
