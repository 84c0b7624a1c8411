#include "ui/shiwai/DoorAmazon.h"

namespace ui::shiwai {

DoorAmazon::DoorAmazon() : Door("ui.shiwai.DoorAmazon") {}

rt::Rect DoorAmazon::getPlaceArea() {
    return {-577, -514, 1349, 1086};
}

void DoorAmazon::initData() {
    // Leaf x in the coordinates of the art's "door".
    closeInfo = {-116, 116};
    openInfo = {-236, 230};
    store = STORE;
}

}  // namespace ui::shiwai
