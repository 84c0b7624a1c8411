#pragma once
#include "rt/core/Geometry.h"
#include "rt/core/Object.h"

namespace rt {
class DisplayObject;
}

namespace vo {

// The record of one drag or re-drop; a new one for each.
struct TouchedPointItem {
    // The item dragged or dropped; held weakly so a record never keeps a
    // removed item alive.
    rt::Weak<rt::DisplayObject> view;
    // The touch point, or the mouse's DEFAULT_TOUCHED_ID; 0 in re-drop records.
    int touchedId = 0;
    // At a press: the press point in the item's parent. Once lifted: the
    // item's drag-layer position before the lift.
    rt::Point touchedPoint;
    // At "drag_start": a stage point. Once lifted: the grab offset.
    rt::Point curPoint;

    TouchedPointItem() = default;
    explicit TouchedPointItem(rt::DisplayObject* item) : view(item) {}
};

}  // namespace vo
