/*
 * Gives the shared broken-item behaviour the cup's art name.
 */
#include "ui/shangdian/BrokenCup.h"

namespace ui::shangdian {

BrokenCup::BrokenCup() : BrokenItem("ui.shangdian.BrokenCup") {}

}  // namespace ui::shangdian
