/*
 * Passes the television's name to TV and gives a place area centred on its origin.
 */
#include "ui/shiwai/BigTV.h"

namespace ui::shiwai {

BigTV::BigTV() : TV("ui.shiwai.BigTV") {}

rt::Rect BigTV::getPlaceArea() {
    return {-178, -163, 356, 326};
}

}  // namespace ui::shiwai
