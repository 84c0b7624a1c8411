#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiji/Boat.h"
#include "ui/aiji/Crown.h"
#include "ui/aiji/Diamond.h"
#include "ui/aiji/GuanZi.h"
#include "ui/aiji/KeyView.h"
#include "ui/aiji/LaGan.h"
#include "ui/aiji/TreasureBox.h"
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
    // Jars, what they hide, and the chest the key opens.
    ClassRegistry::add<ui::aiji::GuanZi>("ui.aiji.GuanZi");
    ClassRegistry::addNumbered<ui::aiji::GuanZi>("ui.aiji.GuanZi", {1, 2, 3, 5, 11, 12, 13, 61, 62});
    ClassRegistry::add<ui::aiji::Crown>("ui.aiji.Crown");
    ClassRegistry::add<ui::aiji::KeyView>("ui.aiji.KeyView");
    ClassRegistry::addNumbered<ui::aiji::Diamond>("ui.aiji.Diamond", 1, 6);
    ClassRegistry::add<ui::aiji::TreasureBox>("ui.aiji.TreasureBox");
}

}  // namespace game
