/*
 * Fills the box with two surprises; PingPang2, the last listed, comes out first.
 */
#include "ui/nanji/GBox7.h"

namespace ui::nanji {

GBox7::GBox7() : GBox("ui.nanji.GBox7", {"ui.nanji.PingPang", "ui.nanji.PingPang2"}) {}

}  // namespace ui::nanji
