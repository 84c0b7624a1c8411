#include "ui/shiwai/DoorAiJi.h"

namespace ui::shiwai {

DoorAiJi::DoorAiJi() : Door("ui.shiwai.DoorAiJi") {}

rt::Rect DoorAiJi::getPlaceArea() {
    return {-463, -503, 983, 1005};
}

void DoorAiJi::initData() {
    // Leaf x in the coordinates of the art's "door".
    closeInfo = {-121, 104};
    openInfo = {-221, 221};
    store = STORE;
}

}  // namespace ui::shiwai
