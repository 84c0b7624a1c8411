#include "ui/shiwai/DoorAiQinHai.h"

namespace ui::shiwai {

DoorAiQinHai::DoorAiQinHai() : Door("ui.shiwai.DoorAiQinHai") {}

rt::Rect DoorAiQinHai::getPlaceArea() {
    return {-515, -488, 1018, 1047};
}

void DoorAiQinHai::initData() {
    // Leaf x in the coordinates of the art's "door".
    closeInfo = {-112, 112};
    openInfo = {-230, 230};
    store = STORE;
}

}  // namespace ui::shiwai
