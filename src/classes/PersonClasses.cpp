/*
 * Registers the person classes and what a person wears, holds or eats, all from the shared base
 * namespace. These are the plain, unnumbered names.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/BookInHand.h"
#include "ui/base/Cloth.h"
#include "ui/base/EatMouth.h"
#include "ui/base/FoodItem.h"
#include "ui/base/Glass.h"
#include "ui/base/Hat.h"
#include "ui/base/PackageCloth.h"
#include "ui/base/Person.h"
#include "ui/base/RedEye.h"
#include "ui/base/SmallPerson.h"

namespace game {

void registerPersonClasses() {
    rt::ClassRegistry::add<ui::base::Person>("ui.base.Person");
    rt::ClassRegistry::add<ui::base::SmallPerson>("ui.base.SmallPerson");
    rt::ClassRegistry::add<ui::base::RedEye>("ui.base.RedEye");
    rt::ClassRegistry::add<ui::base::EatMouth>("ui.base.EatMouth");
    rt::ClassRegistry::add<ui::base::BookInHand>("ui.base.BookInHand");
    rt::ClassRegistry::add<ui::base::Cloth>("ui.base.Cloth");
    // PackageCloth and Hat are also registered by registerHatClasses under numbered names, where
    // each name brings its own number. The entries here carry none.
    rt::ClassRegistry::add<ui::base::PackageCloth>("ui.base.PackageCloth");
    rt::ClassRegistry::add<ui::base::Hat>("ui.base.Hat");
    rt::ClassRegistry::add<ui::base::Glass>("ui.base.Glass");
    rt::ClassRegistry::add<ui::base::FoodItem>("ui.base.FoodItem");
}

}  // namespace game
