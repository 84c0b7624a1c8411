/*
 * Constructs a Hat with a fixed name and number, nothing more.
 */
#include "ui/nanji/ShuiTongHat.h"

namespace ui::nanji {

ShuiTongHat::ShuiTongHat() : Hat("ui.nanji.ShuiTongHat", HAT_ID) {}

}  // namespace ui::nanji
