#pragma once
#include <memory>
#include <string>

#include "rt/core/Geometry.h"
#include "rt/core/Object.h"
#include "rt/display/Container.h"
#include "vo/SceneItemRow.h"

namespace vo {

class SceneItemInfo;

// What a record asks of the item it describes. ui::ISceneItem, the protocol
// of every placed item, is one; the record knows no more of its view.
class IRecordedItem {
public:
    virtual ~IRecordedItem() = default;
    // In the item's own coordinates.
    virtual rt::Rect getPlaceArea() = 0;
    // Null clears the record.
    virtual void setSceneInfo(const std::shared_ptr<SceneItemInfo>& info) = 0;
};

// A floor's record of one placed item.
//
// Ownership: a record refers to its view weakly and the view keeps its own
// record (ui::ISceneItem), so the two never form a cycle. Every pointer that
// create(), clone() and ISceneItem::getSceneInfo() hand out also keeps the
// view alive: a floor's list of records keeps its culled (detached) views.
// Records are only made through create() or clone().
class SceneItemInfo : public std::enable_shared_from_this<SceneItemInfo> {
    struct Key {
        explicit Key() = default;
    };

public:
    using Ptr = std::shared_ptr<SceneItemInfo>;

    explicit SceneItemInfo(Key) {}

    // An empty record.
    static Ptr create();
    // The record of a row in an item layer: makes the view (unless the row
    // carries one), places, names and sets it up, and gives it the record.
    // Null, with a trace, when the class is unknown or is not a scene item
    // (an IRecordedItem).
    static Ptr create(const SceneItemRow& row, rt::Container* container);
    // Places a view made for the row as create() does: its floor position
    // and name (unless the row carries its view), its properties, its scaleX.
    static void place(const SceneItemRow& row, rt::DisplayObject& view);

    // Same view, class name, bands, x, y, container and box; not dirty.
    Ptr clone() const;
    // This record as a pointer that also keeps its view alive.
    Ptr keep() const;

    rt::DisplayObjectPtr view() const;
    const std::string& itemClassName() const { return className_; }

    bool isDirty() const { return dirty_; }
    void setHandled() { dirty_ = false; }
    // Culling by x against a viewport in item-layer coordinates: a record in
    // view whose view is off the stage turns dirty; a record out of view whose
    // view is on the stage is detached.
    void update(const rt::Rect& viewport);

    // The foot line on the floor.
    double getBottom() const { return boundBox.bottom() + y; }
    bool highThan(const SceneItemInfo& other) const { return getBottom() > other.getBottom(); }
    bool lowerThan(const SceneItemInfo& other) const { return getBottom() < other.getBottom(); }

    // Where the item stands in the item layer (floor coordinates).
    double x = 0;
    double y = 0;
    bool isStatic = false;
    bool isTop = false;
    // The view's place area when the record was made; never refreshed.
    rt::Rect boundBox;
    // The item layer the record belongs to.
    rt::Weak<rt::Container> container;

private:
    rt::Weak<rt::DisplayObject> view_;
    std::string className_;
    bool dirty_ = false;
};

}  // namespace vo
