/*
 * Adds only its symbol name; DarkLayer supplies the behaviour.
 */
#include "ui/aiji/AiJiDark.h"

namespace ui::aiji {

AiJiDark::AiJiDark() : ui::base::DarkLayer("ui.aiji.AiJiDark") {}

}  // namespace ui::aiji
