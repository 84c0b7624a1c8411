#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiji/Boat.h"
#include "ui/aiji/LaGan.h"
#include "ui/aiqinhai/Boat.h"
#include "ui/aiqinhai/LaGan.h"

namespace game {

void registerEgyptClasses() {
    using rt::ClassRegistry;
    // The boats between Egypt and the Aegean island, and their levers.
    ClassRegistry::add<ui::aiji::Boat>("ui.aiji.Boat");
    ClassRegistry::add<ui::aiji::LaGan>("ui.aiji.LaGan");
    ClassRegistry::add<ui::aiqinhai::Boat>("ui.aiqinhai.Boat");
    ClassRegistry::add<ui::aiqinhai::LaGan>("ui.aiqinhai.LaGan");
}

}  // namespace game
