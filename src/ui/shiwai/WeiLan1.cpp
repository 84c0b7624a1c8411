#include "ui/shiwai/WeiLan1.h"

namespace ui::shiwai {

WeiLan1::WeiLan1() : NormalSceneItem("ui.shiwai.WeiLan1") {
    // Scenery only: presses go through to what lies behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

rt::Rect WeiLan1::getPlaceArea() {
    return {-136, -102, 272, 205};
}

}  // namespace ui::shiwai
