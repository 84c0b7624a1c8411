/*
 * Registers the drink machines with their cups, and the camera with its photo. The two Cup classes
 * share a short name, so the namespace must stay in both the C++ type and the string to tell them
 * apart.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/f1/Cup.h"
#include "ui/f1/Photo.h"
#include "ui/f1/UCamera.h"
#include "ui/shiwai/WaterMachine.h"
#include "ui/supermarket/Cup.h"
#include "ui/supermarket/JuiceMachine.h"

namespace game {

void registerWaterClasses() {
    using rt::ClassRegistry;
    ClassRegistry::add<ui::shiwai::WaterMachine>("ui.shiwai.WaterMachine");
    ClassRegistry::add<ui::f1::Cup>("ui.f1.Cup");
    ClassRegistry::add<ui::supermarket::JuiceMachine>("ui.supermarket.JuiceMachine");
    ClassRegistry::add<ui::supermarket::Cup>("ui.supermarket.Cup");
    ClassRegistry::add<ui::f1::UCamera>("ui.f1.UCamera");
    ClassRegistry::add<ui::f1::Photo>("ui.f1.Photo");
}

}  // namespace game
