/*
 * Builds the record that ties a placed item's view to its floor position, and uses it to cull the
 * view as the viewport moves. Creation makes or adopts the view, places it, measures it and hands
 * it the record. Records hold views weakly, so pointers returned for a filled record go through
 * keep(), which bundles the two lifetimes. Culling detaches views itself but merely flags the ones
 * that need to return.
 */
#include "vo/SceneItemInfo.h"

#include "log.h"
#include "rt/registry/ClassRegistry.h"

namespace vo {

namespace {
constexpr const char* CLASS_NAME = "vo.SceneItemInfo";
// Floor coordinates add the floor's left margin to a row's art x.
constexpr double FLOOR_MARGIN = 400;
}  // namespace

SceneItemInfo::Ptr SceneItemInfo::create() {
    return std::make_shared<SceneItemInfo>(Key{});
}

SceneItemInfo::Ptr SceneItemInfo::create(const SceneItemRow& row, rt::Container* layer) {
    rt::DisplayObjectPtr view = row.view;
    if (!view) {
        view = std::dynamic_pointer_cast<rt::DisplayObject>(rt::ClassRegistry::tryCreate(row.c));
        if (!view) {
            log(CLASS_NAME, "Error no display class " + row.c);
            return nullptr;
        }
    }
    auto* item = dynamic_cast<IRecordedItem*>(view.get());
    if (!item) {
        log(CLASS_NAME, "Error " + view->className() + " does not implement ISceneItem");
        return nullptr;
    }
    auto rec = create();
    rec->className_ = row.c;
    rec->isStatic = row.isStatic;
    rec->isTop = row.isTop;
    rec->x = row.x + FLOOR_MARGIN;
    rec->y = row.y;
    rec->container = layer;
    // Placement comes before measuring, so the place area is taken with the row's properties and
    // scale already applied.
    place(row, *view);
    rec->boundBox = item->getPlaceArea();
    rec->view_ = view;
    // The view gets the plain record, not a keep() pointer, which would make the view own itself
    // and never be freed.
    item->setSceneInfo(rec);
    return rec->keep();
}

void SceneItemInfo::place(const SceneItemRow& row, rt::DisplayObject& view) {
    if (!row.view) {
        view.setPosition(row.x + FLOOR_MARGIN, row.y);
        view.setName(row.n);
    }
    for (const auto& [name, value] : row.props) rt::setPropertyByName(view, name, value);
    // Applied last, so it overrides a "scaleX" among the props.
    if (row.scaleX) view.setScaleX(*row.scaleX);
}

SceneItemInfo::Ptr SceneItemInfo::clone() const {
    // The view is not told about the copy: it still holds the record it was given before.
    auto copy = create();
    copy->view_ = view_;
    copy->className_ = className_;
    copy->isStatic = isStatic;
    copy->isTop = isTop;
    copy->x = x;
    copy->y = y;
    copy->container = container;
    copy->boundBox = boundBox;
    return copy->keep();
}

SceneItemInfo::Ptr SceneItemInfo::keep() const {
    // The returned pointer owns the record and the view together; the record
    // itself only knows the view weakly.
    struct Hold {
        Ptr record;
        rt::DisplayObjectPtr view;
    };
    auto self = std::const_pointer_cast<SceneItemInfo>(shared_from_this());
    auto hold = std::make_shared<Hold>(Hold{self, view()});
    // Aliasing pointer: it points at the record but shares ownership of the Hold, so the view
    // lives as long as this pointer or a copy of it.
    return Ptr(hold, self.get());
}

rt::DisplayObjectPtr SceneItemInfo::view() const {
    return view_.lock();
}

void SceneItemInfo::update(const rt::Rect& viewport) {
    auto v = view();
    if (!v) return;
    // The box is relative to the item: x = 1600 with a box from -50 to 50 spans 1550 to 1650.
    const double left = x + boundBox.left(), right = x + boundBox.right();
    // Touching ends count as in view.
    if (left <= viewport.right() && right >= viewport.left()) {
        // Nothing is attached here; the flag stays set until setHandled().
        if (!v->isOnStage()) dirty_ = true;
    } else if (v->isOnStage() && v->parent()) {
        // The local v keeps the view alive while its parent lets go of it.
        v->parent()->removeChild(v.get());
    }
}

}  // namespace vo
