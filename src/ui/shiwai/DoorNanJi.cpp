#include "ui/shiwai/DoorNanJi.h"

namespace ui::shiwai {

DoorNanJi::DoorNanJi() : Door("ui.shiwai.DoorNanJi") {}

rt::Rect DoorNanJi::getPlaceArea() {
    return {-642, -450, 1285, 900};
}

void DoorNanJi::initData() {
    // Leaf x in the coordinates of the art's "door".
    closeInfo = {-116, 116};
    openInfo = {-190, 203};
    store = STORE;
}

}  // namespace ui::shiwai
