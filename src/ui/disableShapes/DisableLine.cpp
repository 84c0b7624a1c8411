/*
 * Looks up five point marks of a back-edge line by child name as the shape is built.
 */
#include "ui/disableShapes/DisableLine.h"

namespace ui::disableShapes {

DisableLine::DisableLine() : DisableShape("ui.disableShapes.DisableLine") {
    p1 = getChildByName("p1");
    p2 = getChildByName("p2");
    p3 = getChildByName("p3");
    p4 = getChildByName("p4");
    p5 = getChildByName("p5");
}

}  // namespace ui::disableShapes
