// Registers the game's classes with the runtime's class registry, so that the
// runtime and the art's timelines build them by their full dotted names.
#include "AJPuBuHideAnim.h"
#include "AJPuBuShowAnim.h"
#include "LaunchScreen.h"
#include "Loading.h"
#include "LoadingAnimation.h"
#include "MainApplication.h"
#include "NetworkTextClip.h"
#include "OneShotAnim181.h"
#include "OneShotAnim20.h"
#include "OneShotAnim23.h"
#include "OneShotAnim25.h"
#include "OneShotAnim30.h"
#include "OneShotAnim52.h"
#include "OneShotAnim66.h"
#include "PrivacyButtonClip.h"
#include "PuBuUpAnim.h"
#include "StartScene.h"
#include "registry/ClassRegistry.h"
#include "ui/TreasureMap.h"
#include "ui/TreasureMapButton.h"
#include "ui/disableShapes/Disable2Bottom.h"
#include "ui/disableShapes/Disable2BottomLeft.h"
#include "ui/disableShapes/Disable2BottomRight.h"
#include "ui/disableShapes/Disable2Left.h"
#include "ui/disableShapes/Disable2Right.h"
#include "ui/disableShapes/Disable2Up.h"
#include "ui/disableShapes/DisableLine.h"
#include "ui/disableShapes/DisableShape.h"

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
    ClassRegistry::add<OneShotAnim20>("OneShotAnim20");
    ClassRegistry::add<OneShotAnim23>("OneShotAnim23");
    ClassRegistry::add<OneShotAnim25>("OneShotAnim25");
    ClassRegistry::add<OneShotAnim30>("OneShotAnim30");
    ClassRegistry::add<OneShotAnim52>("OneShotAnim52");
    ClassRegistry::add<OneShotAnim66>("OneShotAnim66");
    ClassRegistry::add<OneShotAnim181>("OneShotAnim181");
    ClassRegistry::add<AJPuBuShowAnim>("AJPuBuShowAnim");
    ClassRegistry::add<AJPuBuHideAnim>("AJPuBuHideAnim");
    ClassRegistry::add<PuBuUpAnim>("PuBuUpAnim");

    // Overlays that art may place.
    ClassRegistry::add<ui::TreasureMap>("ui.TreasureMap");
    ClassRegistry::add<ui::TreasureMapButton>("ui.TreasureMapButton");

    // Ground shapes drawn in the floors' "areaViews" art.
    ClassRegistry::add<ui::disableShapes::Disable2Bottom>("ui.disableShapes.Disable2Bottom");
    ClassRegistry::add<ui::disableShapes::Disable2BottomLeft>("ui.disableShapes.Disable2BottomLeft");
    ClassRegistry::add<ui::disableShapes::Disable2BottomRight>("ui.disableShapes.Disable2BottomRight");
    ClassRegistry::add<ui::disableShapes::Disable2Left>("ui.disableShapes.Disable2Left");
    ClassRegistry::add<ui::disableShapes::Disable2Right>("ui.disableShapes.Disable2Right");
    ClassRegistry::add<ui::disableShapes::Disable2Up>("ui.disableShapes.Disable2Up");
    ClassRegistry::add<ui::disableShapes::DisableLine>("ui.disableShapes.DisableLine");
    ClassRegistry::add<ui::disableShapes::DisableShape>("ui.disableShapes.DisableShape");
}

}  // namespace game
