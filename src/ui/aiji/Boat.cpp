/*
 * Each new boat overwrites one shared weak reference, which getInstance reads without owning the
 * boat.
 */
#include "ui/aiji/Boat.h"

namespace ui::aiji {

namespace {
rt::Weak<Boat>& instance() {
    static rt::Weak<Boat> boat;
    return boat;
}
}  // namespace

Boat::Boat() : BaseBoat("ui.aiji.Boat", {DOCK_X, AWAY_X, "AiQinHai"}) {
    instance() = this;
}

Boat* Boat::getInstance() {
    return instance().get();
}

}  // namespace ui::aiji
