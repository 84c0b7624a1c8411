/*
 * Hands the island's dotted name to DarkLayer, which supplies the behaviour.
 */
#include "ui/aiqinhai/AiQinHaiDark.h"

namespace ui::aiqinhai {

AiQinHaiDark::AiQinHaiDark() : ui::base::DarkLayer("ui.aiqinhai.AiQinHaiDark") {}

}  // namespace ui::aiqinhai
