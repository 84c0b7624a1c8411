#pragma once
#include "rt/core/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

// The object that takes a pointer event at a stage point: the innermost
// interactive object holding the frontmost drawn piece under the point, after
// the input flags and hit areas have had their say. Points outside the stage
// and points over nothing give the stage. Reads geometry only (never pixels).
DisplayObject* findPointerTarget(Stage& stage, const Point& stagePoint);

}  // namespace rt
