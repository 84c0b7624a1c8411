// Registers the game's classes with the runtime's class registry, so that the
// runtime and the art's timelines build them by their full dotted names.
#include "AJPuBuHideAnim.h"
#include "AJPuBuShowAnim.h"
#include "LaunchScreen.h"
#include "Loading.h"
#include "LoadingAnimation.h"
#include "MainApplication.h"
#include "NetworkTextClip.h"
#include "OneShotAnim.h"
#include "PrivacyButtonClip.h"
#include "PuBuUpAnim.h"
#include "StartScene.h"
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/TreasureMap.h"
#include "ui/TreasureMapButton.h"
#include "ui/aiqinhai/Donut4.h"
#include "ui/base/Door.h"
#include "ui/disableShapes/DisableLine.h"
#include "ui/disableShapes/DisableShape.h"
#include "ui/shiwai/ClockGroup.h"
#include "ui/shiwai/DoorAiJi.h"
#include "ui/shiwai/DoorAiQinHai.h"
#include "ui/shiwai/DoorAmazon.h"
#include "ui/shiwai/DoorNanJi.h"
#include "ui/shiwai/Lamp3.h"
#include "ui/shiwai/Passport.h"
#include "ui/shiwai/ShiwaiFlowers.h"
#include "ui/shiwai/YouLeChang.h"
#include "ui/shiwai/YouLeChangDark.h"

namespace game {

void registerGameClasses() {
    using rt::ClassRegistry;
    // The document clip, its screens and what their art instantiates.
    ClassRegistry::add<MainApplication>("MainApplication");
    ClassRegistry::add<LaunchScreen>("LaunchScreen");
    ClassRegistry::add<Loading>("Loading");
    ClassRegistry::add<LoadingAnimation>("LoadingAnimation");
    ClassRegistry::add<StartScene>("StartScene");
    // GameApp is a singleton reached through getInstance only; no art places it.

    // Generated clips.
    ClassRegistry::add<NetworkTextClip>("NetworkTextClip");
    ClassRegistry::add<PrivacyButtonClip>("PrivacyButtonClip");
    // "OneShotAnim20" and its kin: one class, made with the frame it ends on.
    ClassRegistry::addNumbered<OneShotAnim>("OneShotAnim", {20, 23, 25, 30, 52, 66, 181});
    ClassRegistry::add<AJPuBuShowAnim>("AJPuBuShowAnim");
    ClassRegistry::add<AJPuBuHideAnim>("AJPuBuHideAnim");
    ClassRegistry::add<PuBuUpAnim>("PuBuUpAnim");

    // Overlays that art may place.
    ClassRegistry::add<ui::TreasureMap>("ui.TreasureMap");
    ClassRegistry::add<ui::TreasureMapButton>("ui.TreasureMapButton");

    // Ground shapes drawn in the floors' "areaViews" art; the blocked areas
    // are one class whose dotted name gives its push rules.
    using ui::disableShapes::DisableShape;
    for (const auto& blocked : DisableShape::blockedAreas()) ClassRegistry::addNamed<DisableShape>(blocked.className);
    ClassRegistry::add<ui::disableShapes::DisableLine>("ui.disableShapes.DisableLine");
    ClassRegistry::add<ui::disableShapes::DisableShape>("ui.disableShapes.DisableShape");

    // The hall: its floor, night layer, doors and the small classes it places.
    ClassRegistry::add<ui::shiwai::YouLeChang>("ui.shiwai.YouLeChang");
    ClassRegistry::add<ui::shiwai::YouLeChangDark>("ui.shiwai.YouLeChangDark");
    ClassRegistry::add<ui::shiwai::DoorAiJi>("ui.shiwai.DoorAiJi");
    ClassRegistry::add<ui::shiwai::DoorAiQinHai>("ui.shiwai.DoorAiQinHai");
    ClassRegistry::add<ui::shiwai::DoorNanJi>("ui.shiwai.DoorNanJi");
    ClassRegistry::add<ui::shiwai::DoorAmazon>("ui.shiwai.DoorAmazon");
    ClassRegistry::add<ui::shiwai::ClockGroup>("ui.shiwai.ClockGroup");
    ClassRegistry::add<ui::shiwai::ShiwaiFlowers>("ui.shiwai.ShiwaiFlowers");
    ClassRegistry::add<ui::shiwai::Passport>("ui.shiwai.Passport");
    ClassRegistry::add<ui::shiwai::Lamp3>("ui.shiwai.Lamp3");
    ClassRegistry::add<ui::aiqinhai::Donut4>("ui.aiqinhai.Donut4");

    // A door that art may place without data of its own.
    ClassRegistry::add<ui::base::Door>("ui.base.Door");

    registerPersonClasses();
    registerPanelClasses();
    registerWorldClasses();
    registerEgyptClasses();
    registerHallToyClasses();
    registerHallMachineClasses();
    registerHallSeatClasses();
    registerLuggageClasses();
    registerHatClasses();
    registerWaterClasses();
    registerCoffeeClasses();
    registerAmazonClasses();
    registerAntarcticClasses();
}

}  // namespace game
