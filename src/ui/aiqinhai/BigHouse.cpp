/*
 * Holds the villa's art still on its current frame.
 */
#include "ui/aiqinhai/BigHouse.h"

namespace ui::aiqinhai {

BigHouse::BigHouse() : DropContainer("ui.aiqinhai.BigHouse") {
    setClassName("ui.aiqinhai.BigHouse");
    stop();
}

}  // namespace ui::aiqinhai
