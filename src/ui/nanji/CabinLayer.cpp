/*
 * Adds a new sprite to the owner and moves the named children into it in list order. A name the
 * owner lacks is skipped, so the layer may hold fewer children than were asked for, or none.
 */
#include "ui/nanji/CabinLayer.h"

#include "rt/display/Container.h"
#include "ui/shiwai/KeepPlace.h"

namespace ui::nanji {

std::shared_ptr<rt::Container> makeLayer(rt::Container& owner, std::initializer_list<const char*> names, bool below) {
    auto layer = std::make_shared<rt::Sprite>();
    if (below) {
        owner.addChildAt(layer, 0);
    } else {
        owner.addChild(layer);
    }
    for (const char* name : names) {
        if (auto view = owner.getChildByName(name)) ui::shiwai::moveKeepingPlace(view, layer.get());
    }
    return layer;
}

}  // namespace ui::nanji
