/*
 * Gives the base lever its boat, looked up afresh on each call.
 */
#include "ui/aiji/LaGan.h"

#include "ui/aiji/Boat.h"

namespace ui::aiji {

LaGan::LaGan() : BaseLever("ui.aiji.LaGan", "埃及海边按钮") {}

ui::base::BaseBoat* LaGan::boat() const {
    return Boat::getInstance();
}

}  // namespace ui::aiji
