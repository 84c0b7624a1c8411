/*
 * Gives BaseBoat its two positions and destination, and remembers the newest boat through a weak
 * reference.
 */
#include "ui/aiqinhai/Boat.h"

namespace ui::aiqinhai {

namespace {
rt::Weak<Boat>& instance() {
    static rt::Weak<Boat> boat;
    return boat;
}
}  // namespace

Boat::Boat() : BaseBoat("ui.aiqinhai.Boat", {DOCK_X, AWAY_X, "AiJi"}) {
    instance() = this;
}

Boat* Boat::getInstance() {
    return instance().get();
}

}  // namespace ui::aiqinhai
