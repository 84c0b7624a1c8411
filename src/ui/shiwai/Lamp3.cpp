/*
 * Passes its symbol name to BaseLamp and adds nothing else.
 */
#include "ui/shiwai/Lamp3.h"

namespace ui::shiwai {

Lamp3::Lamp3() : BaseLamp("ui.shiwai.Lamp3") {}

}  // namespace ui::shiwai
