#include "ui/shiwai/WeiLan3.h"

namespace ui::shiwai {

WeiLan3::WeiLan3() : NormalSceneItem("ui.shiwai.WeiLan3") {
    // Scenery only: presses go through to what lies behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

rt::Rect WeiLan3::getPlaceArea() {
    return {-330, -87, 661, 175};
}

}  // namespace ui::shiwai
