/*
 * Hands its dotted name to Click2Loop, which handles the taps.
 */
#include "ui/yamaxun/HuDie.h"

namespace ui::yamaxun {

HuDie::HuDie() : HuDie("ui.yamaxun.HuDie") {}

HuDie::HuDie(const std::string& dottedName) : Click2Loop(dottedName) {}

}  // namespace ui::yamaxun
