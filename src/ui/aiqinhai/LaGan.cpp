/*
 * Supplies the shared lever behaviour with the boat that Boat::getInstance() returns.
 */
#include "ui/aiqinhai/LaGan.h"

#include "ui/aiqinhai/Boat.h"

namespace ui::aiqinhai {

LaGan::LaGan() : BaseLever("ui.aiqinhai.LaGan", "爱琴海边按钮") {}

ui::base::BaseBoat* LaGan::boat() const {
    return Boat::getInstance();
}

}  // namespace ui::aiqinhai
