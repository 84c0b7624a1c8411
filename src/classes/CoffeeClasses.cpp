/*
 * Pairs three string names with the café's view classes in the class registry; each string repeats
 * the C++ namespace path with dots.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/shiwai/CoffeeShop.h"
#include "ui/shiwai/TeaCup.h"
#include "ui/shiwai/TeaPack.h"

namespace game {

void registerCoffeeClasses() {
    using rt::ClassRegistry;
    ClassRegistry::add<ui::shiwai::CoffeeShop>("ui.shiwai.CoffeeShop");
    ClassRegistry::add<ui::shiwai::TeaCup>("ui.shiwai.TeaCup");
    ClassRegistry::add<ui::shiwai::TeaPack>("ui.shiwai.TeaPack");
}

}  // namespace game
