#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/bingfang/BingFangBalloon1.h"
#include "ui/bingfang/BingFangBalloon2.h"
#include "ui/bingfang/BingFangBalloon3.h"
#include "ui/bingfang/BingFangBalloonC.h"
#include "ui/hats/Hat1.h"
#include "ui/hats/Hat10.h"
#include "ui/hats/Hat11.h"
#include "ui/hats/Hat12.h"
#include "ui/hats/Hat13.h"
#include "ui/hats/Hat14.h"
#include "ui/hats/Hat15.h"
#include "ui/hats/Hat16.h"
#include "ui/hats/Hat17.h"
#include "ui/hats/Hat18.h"
#include "ui/hats/Hat19.h"
#include "ui/hats/Hat2.h"
#include "ui/hats/Hat3.h"
#include "ui/hats/Hat4.h"
#include "ui/hats/Hat5.h"
#include "ui/hats/Hat6.h"
#include "ui/hats/Hat7.h"
#include "ui/hats/Hat8.h"
#include "ui/hats/Hat9.h"
#include "ui/shiwai/Bubble0.h"
#include "ui/shiwai/Bubble1.h"
#include "ui/shiwai/Bubble2.h"
#include "ui/shiwai/Bubble3.h"
#include "ui/shiwai/Bubble4.h"
#include "ui/shiwai/Bubble5.h"
#include "ui/shiwai/Bubble6.h"
#include "ui/shiwai/Bubble7.h"
#include "ui/shiwai/Bubble8.h"
#include "ui/shiwai/ClawnBubbles.h"
#include "ui/shiwai/JiNianPin1.h"
#include "ui/shiwai/JiNianPin2.h"
#include "ui/shiwai/JiNianPin3.h"
#include "ui/shiwai/JianDao2.h"
#include "ui/shiwai/PackageCloth1.h"
#include "ui/shiwai/PackageCloth2.h"
#include "ui/shiwai/Passport2.h"

namespace game {

void registerHatClasses() {
    using rt::ClassRegistry;
    // The hall's hats, made by name as "ui.hats.Hat" and the hat number.
    ClassRegistry::add<ui::hats::Hat1>("ui.hats.Hat1");
    ClassRegistry::add<ui::hats::Hat2>("ui.hats.Hat2");
    ClassRegistry::add<ui::hats::Hat3>("ui.hats.Hat3");
    ClassRegistry::add<ui::hats::Hat4>("ui.hats.Hat4");
    ClassRegistry::add<ui::hats::Hat5>("ui.hats.Hat5");
    ClassRegistry::add<ui::hats::Hat6>("ui.hats.Hat6");
    ClassRegistry::add<ui::hats::Hat7>("ui.hats.Hat7");
    ClassRegistry::add<ui::hats::Hat8>("ui.hats.Hat8");
    ClassRegistry::add<ui::hats::Hat9>("ui.hats.Hat9");
    ClassRegistry::add<ui::hats::Hat10>("ui.hats.Hat10");
    ClassRegistry::add<ui::hats::Hat11>("ui.hats.Hat11");
    ClassRegistry::add<ui::hats::Hat12>("ui.hats.Hat12");
    ClassRegistry::add<ui::hats::Hat13>("ui.hats.Hat13");
    ClassRegistry::add<ui::hats::Hat14>("ui.hats.Hat14");
    ClassRegistry::add<ui::hats::Hat15>("ui.hats.Hat15");
    ClassRegistry::add<ui::hats::Hat16>("ui.hats.Hat16");
    ClassRegistry::add<ui::hats::Hat17>("ui.hats.Hat17");
    ClassRegistry::add<ui::hats::Hat18>("ui.hats.Hat18");
    ClassRegistry::add<ui::hats::Hat19>("ui.hats.Hat19");
    // Clothes packs, souvenirs and the second scissors and passport.
    ClassRegistry::add<ui::shiwai::PackageCloth1>("ui.shiwai.PackageCloth1");
    ClassRegistry::add<ui::shiwai::PackageCloth2>("ui.shiwai.PackageCloth2");
    ClassRegistry::add<ui::shiwai::JiNianPin1>("ui.shiwai.JiNianPin1");
    ClassRegistry::add<ui::shiwai::JiNianPin2>("ui.shiwai.JiNianPin2");
    ClassRegistry::add<ui::shiwai::JiNianPin3>("ui.shiwai.JiNianPin3");
    ClassRegistry::add<ui::shiwai::JianDao2>("ui.shiwai.JianDao2");
    ClassRegistry::add<ui::shiwai::Passport2>("ui.shiwai.Passport2");
    // Balloons and the holders that hand them out.
    ClassRegistry::add<ui::shiwai::Bubble0>("ui.shiwai.Bubble0");
    ClassRegistry::add<ui::shiwai::Bubble1>("ui.shiwai.Bubble1");
    ClassRegistry::add<ui::shiwai::Bubble2>("ui.shiwai.Bubble2");
    ClassRegistry::add<ui::shiwai::Bubble3>("ui.shiwai.Bubble3");
    ClassRegistry::add<ui::shiwai::Bubble4>("ui.shiwai.Bubble4");
    ClassRegistry::add<ui::shiwai::Bubble5>("ui.shiwai.Bubble5");
    ClassRegistry::add<ui::shiwai::Bubble6>("ui.shiwai.Bubble6");
    ClassRegistry::add<ui::shiwai::Bubble7>("ui.shiwai.Bubble7");
    ClassRegistry::add<ui::shiwai::Bubble8>("ui.shiwai.Bubble8");
    ClassRegistry::add<ui::shiwai::ClawnBubbles>("ui.shiwai.ClawnBubbles");
    ClassRegistry::add<ui::bingfang::BingFangBalloon1>("ui.bingfang.BingFangBalloon1");
    ClassRegistry::add<ui::bingfang::BingFangBalloon2>("ui.bingfang.BingFangBalloon2");
    ClassRegistry::add<ui::bingfang::BingFangBalloon3>("ui.bingfang.BingFangBalloon3");
    ClassRegistry::add<ui::bingfang::BingFangBalloonC>("ui.bingfang.BingFangBalloonC");
}

}  // namespace game
