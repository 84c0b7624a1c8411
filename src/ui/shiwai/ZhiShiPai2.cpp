#include "ui/shiwai/ZhiShiPai2.h"

namespace ui::shiwai {

ZhiShiPai2::ZhiShiPai2() : NormalSceneItem("ui.shiwai.ZhiShiPai2") {}

rt::Rect ZhiShiPai2::getPlaceArea() {
    return {-292, -140, 584, 280};
}

}  // namespace ui::shiwai
