/*
 * Passes the boot's fixed number, 2, to returnCatch when it is sent back.
 */
#include "ui/nanji/Boot.h"

#include "ui/nanji/CatchReturn.h"

namespace ui::nanji {

Boot::Boot() : InteractiveObj("ui.nanji.Boot") {
    setClassName("ui.nanji.Boot");
}

void Boot::reborn() {
    returnCatch(*this, BOOT_CATCH);
}

}  // namespace ui::nanji
