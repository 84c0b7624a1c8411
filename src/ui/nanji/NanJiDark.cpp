/*
 * Passes its name to DarkLayer and adds no behaviour of its own.
 */
#include "ui/nanji/NanJiDark.h"

namespace ui::nanji {

NanJiDark::NanJiDark() : ui::base::DarkLayer("ui.nanji.NanJiDark") {}

}  // namespace ui::nanji
