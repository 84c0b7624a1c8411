#pragma once
#include "rt/core/Geometry.h"
#include "vo/SceneItemInfo.h"

namespace ui {

// The protocol of every placed item: the area that culling and depth use and
// the floor's record of the item. Keeps the record itself (without owning the
// view, so item and record form no cycle); implementers only supply the area.
class ISceneItem : public vo::IRecordedItem {
public:
    // In the item's own coordinates.
    rt::Rect getPlaceArea() override = 0;
    // Null clears the record.
    void setSceneInfo(const vo::SceneItemInfo::Ptr& info) override;
    // Null before the item was placed. The pointer keeps the view alive.
    virtual vo::SceneItemInfo::Ptr getSceneInfo() const;

private:
    vo::SceneItemInfo::Ptr sceneInfo_;
};

}  // namespace ui
