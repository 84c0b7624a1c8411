/*
 * Gives BaseLamp its symbol name and leaves the behaviour to it.
 */
#include "ui/aiji/LuDeng.h"

namespace ui::aiji {

LuDeng::LuDeng() : BaseLamp("ui.aiji.LuDeng") {}

}  // namespace ui::aiji
