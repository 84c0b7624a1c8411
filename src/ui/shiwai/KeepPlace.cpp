/*
 * Reparents a view and restores its place in the new layer; a null view or layer does nothing.
 */
#include "ui/shiwai/KeepPlace.h"

#include "rt/display/Container.h"
#include "ui/base/DropSearch.h"

namespace ui::shiwai {

void moveKeepingPlace(const std::shared_ptr<rt::DisplayObject>& view, rt::Container* layer, int index) {
    if (!view || !layer) return;
    // Must run before the view changes parent, as the mapping starts from the old one.
    rt::Point p = ui::base::dropsearch::toLocal(view.get(), layer);
    if (index < 0 || index > layer->numChildren()) {
        layer->addChild(view);
    } else {
        layer->addChildAt(view, index);
    }
    view->setPosition(p.x, p.y);
}

}  // namespace ui::shiwai
