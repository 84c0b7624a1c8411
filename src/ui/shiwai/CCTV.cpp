#include "ui/shiwai/CCTV.h"

namespace ui::shiwai {

CCTV::CCTV() : NormalSceneItem("ui.shiwai.CCTV") {}

rt::Rect CCTV::getPlaceArea() {
    return {-54, -61, 108, 123};
}

}  // namespace ui::shiwai
