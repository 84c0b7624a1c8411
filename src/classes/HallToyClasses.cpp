/*
 * Registers the shared tap items, the hall's scenery, its toys and the signs for other apps.
 * Nearly all entries pair one name with one class of its own. The fences and sign boards differ:
 * five names share the Scenery class and are told apart by the rectangle registered with each. A
 * new board of that kind therefore needs a name and an area here, not a new class.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/BalloonBomb.h"
#include "ui/base/BrokenItem.h"
#include "ui/base/Click2Loop.h"
#include "ui/base/Click2Play.h"
#include "ui/base/GiftBox.h"
#include "ui/base/Scenery.h"
#include "ui/base/TV.h"
#include "ui/shiwai/BigLamp.h"
#include "ui/shiwai/BigLamp2.h"
#include "ui/shiwai/BigTV.h"
#include "ui/shiwai/CAd.h"
#include "ui/shiwai/CCTV.h"
#include "ui/shiwai/CangBaoTu.h"
#include "ui/shiwai/DaLaBa.h"
#include "ui/shiwai/DayNightSwitcher.h"
#include "ui/shiwai/DownloadApp.h"
#include "ui/shiwai/DownloadNerrow.h"
#include "ui/shiwai/DownloadUlvar.h"
#include "ui/shiwai/KaiMenZhiShi.h"
#include "ui/shiwai/PiaoLiuPing.h"
#include "ui/shiwai/TEL.h"

namespace game {

void registerHallToyClasses() {
    using rt::ClassRegistry;
    // Shared tap decorations and small item behaviours of every scene.
    ClassRegistry::add<ui::base::Click2Play>("ui.base.Click2Play");
    ClassRegistry::add<ui::base::Click2Loop>("ui.base.Click2Loop");
    ClassRegistry::add<ui::base::TV>("ui.base.TV");
    ClassRegistry::add<ui::base::BrokenItem>("ui.base.BrokenItem");
    ClassRegistry::add<ui::base::BalloonBomb>("ui.base.BalloonBomb");
    ClassRegistry::add<ui::base::GiftBox>("ui.base.GiftBox");

    // The day/night switch on every floor.
    ClassRegistry::add<ui::shiwai::DayNightSwitcher>("ui.shiwai.DayNightSwitcher");

    // Hall scenery.
    ClassRegistry::add<ui::shiwai::CCTV>("ui.shiwai.CCTV");
    ClassRegistry::add<ui::shiwai::KaiMenZhiShi>("ui.shiwai.KaiMenZhiShi");
    // Fences and sign boards: one scenery class, each name with its place area.
    using ui::base::Scenery;
    // The area is x, y, width and height around the item's own origin: -136 + 272 = 136 and -102 +
    // 205 = 103, so it reaches about equally far to each side. Keep that balance when changing a
    // size, or the area shifts off the origin.
    ClassRegistry::addNamed<Scenery>("ui.shiwai.WeiLan1", rt::Rect{-136, -102, 272, 205});
    ClassRegistry::addNamed<Scenery>("ui.shiwai.WeiLan2", rt::Rect{-136, -102, 272, 205});
    // This fence is wider and lower than the other two: it runs from -330 to 331 across and from
    // -87 to 88 down.
    ClassRegistry::addNamed<Scenery>("ui.shiwai.WeiLan3", rt::Rect{-330, -87, 661, 175});
    ClassRegistry::addNamed<Scenery>("ui.shiwai.ZhiShiPai1", rt::Rect{-292, -140, 584, 280});
    ClassRegistry::addNamed<Scenery>("ui.shiwai.ZhiShiPai2", rt::Rect{-292, -140, 584, 280});
    ClassRegistry::add<ui::shiwai::BigLamp>("ui.shiwai.BigLamp");
    // A class of its own and not a numbered BigLamp, hence the separate add.
    ClassRegistry::add<ui::shiwai::BigLamp2>("ui.shiwai.BigLamp2");

    // Tap toys.
    ClassRegistry::add<ui::shiwai::TEL>("ui.shiwai.TEL");
    ClassRegistry::add<ui::shiwai::DaLaBa>("ui.shiwai.DaLaBa");
    ClassRegistry::add<ui::shiwai::PiaoLiuPing>("ui.shiwai.PiaoLiuPing");
    ClassRegistry::add<ui::shiwai::CangBaoTu>("ui.shiwai.CangBaoTu");
    ClassRegistry::add<ui::shiwai::BigTV>("ui.shiwai.BigTV");

    // Signs that open sibling apps' store pages.
    ClassRegistry::add<ui::shiwai::DownloadApp>("ui.shiwai.DownloadApp");
    ClassRegistry::add<ui::shiwai::DownloadUlvar>("ui.shiwai.DownloadUlvar");
    ClassRegistry::add<ui::shiwai::DownloadNerrow>("ui.shiwai.DownloadNerrow");
    ClassRegistry::add<ui::shiwai::CAd>("ui.shiwai.CAd");
}

}  // namespace game
