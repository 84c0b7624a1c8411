#pragma once
#include "ui/disableShapes/DisableShape.h"

namespace ui::disableShapes {

// A back-edge polyline; its points are the child marks "p1", "p2", ...
// (the floor reads as many as there are).
class DisableLine : public DisableShape {
public:
    DisableLine();

    rt::DisplayObjectPtr p1, p2, p3, p4, p5;
};

}  // namespace ui::disableShapes
