#include "ui/shiwai/CCTV.h"

namespace ui::shiwai {

CCTV::CCTV() : NormalSceneItem("ui.shiwai.CCTV") {
    // Scenery only: presses go through to what lies behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

rt::Rect CCTV::getPlaceArea() {
    return {-54, -61, 108, 123};
}

}  // namespace ui::shiwai
