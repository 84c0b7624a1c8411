#include "ui/shiwai/ZhiShiPai1.h"

namespace ui::shiwai {

ZhiShiPai1::ZhiShiPai1() : NormalSceneItem("ui.shiwai.ZhiShiPai1") {
    // Scenery only: presses go through to what lies behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

rt::Rect ZhiShiPai1::getPlaceArea() {
    return {-292, -140, 584, 280};
}

}  // namespace ui::shiwai
