#include "ui/shiwai/WeiLan2.h"

namespace ui::shiwai {

WeiLan2::WeiLan2() : NormalSceneItem("ui.shiwai.WeiLan2") {
    // Scenery only: presses go through to what lies behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

rt::Rect WeiLan2::getPlaceArea() {
    return {-136, -102, 272, 205};
}

}  // namespace ui::shiwai
