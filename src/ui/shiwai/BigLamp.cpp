/*
 * Gives the shared lamp behaviour an art name and a place rectangle.
 */
#include "ui/shiwai/BigLamp.h"

namespace ui::shiwai {

BigLamp::BigLamp() : BaseLamp("ui.shiwai.BigLamp") {}

rt::Rect BigLamp::getPlaceArea() {
    return {-250, -420, 496, 244};
}

}  // namespace ui::shiwai
