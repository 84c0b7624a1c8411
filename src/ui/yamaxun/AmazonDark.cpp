/*
 * Only passes its symbol name on; the behaviour is the base layer's.
 */
#include "ui/yamaxun/AmazonDark.h"

namespace ui::yamaxun {

AmazonDark::AmazonDark() : ui::base::DarkLayer("ui.yamaxun.AmazonDark") {}

}  // namespace ui::yamaxun
