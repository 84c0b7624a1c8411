/*
 * Passes the lamp's name to BaseLamp and gives its place area, x -145 to 127.
 */
#include "ui/shiwai/BigLamp2.h"

namespace ui::shiwai {

BigLamp2::BigLamp2() : BaseLamp("ui.shiwai.BigLamp2") {}

rt::Rect BigLamp2::getPlaceArea() {
    return {-145, -275, 272, 322};
}

}  // namespace ui::shiwai
