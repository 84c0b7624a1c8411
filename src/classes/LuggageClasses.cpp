/*
 * Registers the luggage pieces, their tags, the machines that handle them and the loose tools.
 * Packages and tags are numbered families, one class behind several names; the rest have one name
 * each.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/shiwai/DaHuoJi.h"
#include "ui/shiwai/DianJu.h"
#include "ui/shiwai/DianZuan.h"
#include "ui/shiwai/DiaoPai.h"
#include "ui/shiwai/Hammer.h"
#include "ui/shiwai/JianDao.h"
#include "ui/shiwai/Package.h"
#include "ui/shiwai/PackageCar.h"
#include "ui/shiwai/PackageCenter.h"
#include "ui/shiwai/SecurityMachine.h"

namespace game {

void registerLuggageClasses() {
    using rt::ClassRegistry;
    using namespace ui::shiwai;
    // The using directive shortens only the C++ types. The strings must still carry the full
    // "ui.shiwai." prefix. This call yields "ui.shiwai.Package1" to "ui.shiwai.Package4".
    ClassRegistry::addNumbered<Package>("ui.shiwai.Package", 1, 4);
    ClassRegistry::addNumbered<DiaoPai>("ui.shiwai.DiaoPai", 1, 3);
    ClassRegistry::add<PackageCar>("ui.shiwai.PackageCar");
    ClassRegistry::add<PackageCenter>("ui.shiwai.PackageCenter");
    ClassRegistry::add<SecurityMachine>("ui.shiwai.SecurityMachine");
    ClassRegistry::add<Hammer>("ui.shiwai.Hammer");
    ClassRegistry::add<DianJu>("ui.shiwai.DianJu");
    ClassRegistry::add<DianZuan>("ui.shiwai.DianZuan");
    ClassRegistry::add<DaHuoJi>("ui.shiwai.DaHuoJi");
    ClassRegistry::add<JianDao>("ui.shiwai.JianDao");
}

}  // namespace game
