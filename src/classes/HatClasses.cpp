#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Hat.h"
#include "ui/base/PackageCloth.h"
#include "ui/bingfang/BingFangBalloon.h"
#include "ui/bingfang/BingFangBalloonC.h"
#include "ui/hats/Hat10.h"
#include "ui/shiwai/Bubble.h"
#include "ui/shiwai/ClawnBubbles.h"
#include "ui/shiwai/JiNianPin.h"
#include "ui/shiwai/JiNianPinBook.h"
#include "ui/shiwai/JianDao2.h"
#include "ui/shiwai/Passport2.h"

namespace game {

void registerHatClasses() {
    using rt::ClassRegistry;
    // The hall's hats: "ui.hats.Hat1" to "ui.hats.Hat19", each a Hat made with
    // its number (the frame a person's hat view shows); the garland has a
    // class of its own.
    ClassRegistry::addNumbered<ui::base::Hat>("ui.hats.Hat", 1, 9);
    ClassRegistry::add<ui::hats::Hat10>("ui.hats.Hat10");
    ClassRegistry::addNumbered<ui::base::Hat>("ui.hats.Hat", 11, 19);
    // Clothes packs with the cloth each becomes, souvenirs (two of them books
    // with their page) and the second scissors and passport.
    ClassRegistry::addNamed<ui::base::PackageCloth>("ui.shiwai.PackageCloth1", 15);
    ClassRegistry::addNamed<ui::base::PackageCloth>("ui.shiwai.PackageCloth2", 14);
    ClassRegistry::addNamed<ui::shiwai::JiNianPinBook>("ui.shiwai.JiNianPin1", 1);
    ClassRegistry::addNamed<ui::shiwai::JiNianPinBook>("ui.shiwai.JiNianPin2", 5);
    ClassRegistry::addNamed<ui::shiwai::JiNianPin>("ui.shiwai.JiNianPin3");
    ClassRegistry::add<ui::shiwai::JianDao2>("ui.shiwai.JianDao2");
    ClassRegistry::add<ui::shiwai::Passport2>("ui.shiwai.Passport2");
    // Balloons, by the number of their holder's slot ("b0" to "b8", "p1" to
    // "p3"), and the holders that hand them out.
    ClassRegistry::addNumbered<ui::shiwai::Bubble>("ui.shiwai.Bubble", 0, 8);
    ClassRegistry::add<ui::shiwai::ClawnBubbles>("ui.shiwai.ClawnBubbles");
    ClassRegistry::addNumbered<ui::bingfang::BingFangBalloon>("ui.bingfang.BingFangBalloon", 1, 3);
    ClassRegistry::add<ui::bingfang::BingFangBalloonC>("ui.bingfang.BingFangBalloonC");
}

}  // namespace game
