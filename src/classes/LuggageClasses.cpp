#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/shiwai/DaHuoJi.h"
#include "ui/shiwai/DianJu.h"
#include "ui/shiwai/DianZuan.h"
#include "ui/shiwai/DiaoPai1.h"
#include "ui/shiwai/DiaoPai2.h"
#include "ui/shiwai/DiaoPai3.h"
#include "ui/shiwai/Hammer.h"
#include "ui/shiwai/JianDao.h"
#include "ui/shiwai/Package1.h"
#include "ui/shiwai/Package2.h"
#include "ui/shiwai/Package3.h"
#include "ui/shiwai/Package4.h"
#include "ui/shiwai/PackageCar.h"
#include "ui/shiwai/PackageCenter.h"
#include "ui/shiwai/SecurityMachine.h"

namespace game {

void registerLuggageClasses() {
    using rt::ClassRegistry;
    using namespace ui::shiwai;
    ClassRegistry::add<Package1>("ui.shiwai.Package1");
    ClassRegistry::add<Package2>("ui.shiwai.Package2");
    ClassRegistry::add<Package3>("ui.shiwai.Package3");
    ClassRegistry::add<Package4>("ui.shiwai.Package4");
    ClassRegistry::add<DiaoPai1>("ui.shiwai.DiaoPai1");
    ClassRegistry::add<DiaoPai2>("ui.shiwai.DiaoPai2");
    ClassRegistry::add<DiaoPai3>("ui.shiwai.DiaoPai3");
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
