#include "ui/shiwai/ZhiShiPai2.h"

namespace ui::shiwai {

ZhiShiPai2::ZhiShiPai2() : NormalSceneItem("ui.shiwai.ZhiShiPai2") {
    // Scenery only: presses go through to what lies behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
}

rt::Rect ZhiShiPai2::getPlaceArea() {
    return {-292, -140, 584, 280};
}

}  // namespace ui::shiwai
