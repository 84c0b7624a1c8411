/*
 * Maps the dotted names under "ui.yamaxun" to the classes that build them. Pieces with behaviour
 * of their own get a class each, while families that vary in art, area or setup share one class
 * under several names. The grill food and the plain scenery come from classes outside this
 * namespace.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Scenery.h"
#include "ui/shiwai/ShaoKaoFood.h"
#include "ui/yamaxun/ClickRabbit.h"
#include "ui/yamaxun/CoinView.h"
#include "ui/yamaxun/DiShu.h"
#include "ui/yamaxun/DiaoChuang.h"
#include "ui/yamaxun/DiaoShuZhuZi.h"
#include "ui/yamaxun/DiaoXiang.h"
#include "ui/yamaxun/FishAni.h"
#include "ui/yamaxun/ForestDecoration.h"
#include "ui/yamaxun/FruitBasket.h"
#include "ui/yamaxun/HuDie.h"
#include "ui/yamaxun/HuoBa.h"
#include "ui/yamaxun/OnceOnTap.h"
#include "ui/yamaxun/Parrot.h"
#include "ui/yamaxun/PuBu.h"
#include "ui/yamaxun/PuBuC.h"
#include "ui/yamaxun/QiuQian.h"
#include "ui/yamaxun/ShaoKaoJia.h"
#include "ui/yamaxun/ShiXiangTou.h"
#include "ui/yamaxun/ShuZhuang.h"
#include "ui/yamaxun/StoneC.h"
#include "ui/yamaxun/TreasureBox.h"
#include "ui/yamaxun/TreeHouseWithLadder.h"
#include "ui/yamaxun/TreeLamp.h"
#include "ui/yamaxun/TreeSeat.h"
#include "ui/yamaxun/WaterArea.h"
#include "ui/yamaxun/ZhaoCaiMao.h"

namespace game {

// The using directive makes FruitBasket and TreasureBox mean the forest's own classes. The Aegean
// group has classes with the same short names in another namespace, so including its headers here
// is harmless as long as that namespace is not opened too.
void registerAmazonClasses() {
    using rt::ClassRegistry;
    using namespace ui::yamaxun;
    // The coin puzzle, the statue and the waterfall with its cave.
    ClassRegistry::add<CoinView>("ui.yamaxun.CoinView");
    ClassRegistry::add<DiaoShuZhuZi>("ui.yamaxun.DiaoShuZhuZi");
    ClassRegistry::add<DiaoXiang>("ui.yamaxun.DiaoXiang");
    ClassRegistry::add<PuBu>("ui.yamaxun.PuBu");
    ClassRegistry::add<PuBuC>("ui.yamaxun.PuBuC");

    // Play equipment.
    ClassRegistry::add<QiuQian>("ui.yamaxun.QiuQian");
    ClassRegistry::add<DiaoChuang>("ui.yamaxun.DiaoChuang");
    // Registers ShuZhuang1, ShuZhuang2 and ShuZhuang3.
    ClassRegistry::addNumbered<ShuZhuang>("ui.yamaxun.ShuZhuang", 1, 3);
    ClassRegistry::add<StoneC>("ui.yamaxun.StoneC");
    ClassRegistry::add<TreeHouseWithLadder>("ui.yamaxun.TreeHouseWithLadder");
    ClassRegistry::add<TreeSeat>("ui.yamaxun.TreeSeat");

    // The grill and its torch, the baskets and their sausages, the chest.
    ClassRegistry::add<ShaoKaoJia>("ui.yamaxun.ShaoKaoJia");
    ClassRegistry::add<HuoBa>("ui.yamaxun.HuoBa");
    ClassRegistry::add<FruitBasket>("ui.yamaxun.FruitBasket");
    // The second basket is the same class with another setup, which the class itself supplies
    // through fruitBasket2(). A change to FruitBasket therefore reaches both baskets.
    ClassRegistry::addNamed<FruitBasket>("ui.yamaxun.FruitBasket2", FruitBasket::fruitBasket2());
    // Sausages: grill food with art of their own.
    for (const char* name : {"ui.yamaxun.KaoChang1", "ui.yamaxun.KaoChang2", "ui.yamaxun.KaoChang3"})
        ClassRegistry::addNamed<ui::shiwai::ShaoKaoFood>(name, 0);
    ClassRegistry::add<TreasureBox>("ui.yamaxun.TreasureBox");

    // Creatures and tap decorations.
    ClassRegistry::add<ZhaoCaiMao>("ui.yamaxun.ZhaoCaiMao");
    ClassRegistry::add<ClickRabbit>("ui.yamaxun.ClickRabbit");
    ClassRegistry::add<DiShu>("ui.yamaxun.DiShu");
    ClassRegistry::add<WaterArea>("ui.yamaxun.WaterArea");
    ClassRegistry::add<FishAni>("ui.yamaxun.FishAni");
    // These three share one class and differ by name and rectangle. The type rt::Rect is spelled
    // out because a bare braced list cannot be deduced as a template argument.
    ClassRegistry::addNamed<OnceOnTap>("ui.yamaxun.BirdFly", rt::Rect{-1114, -245, 1942, 416});
    ClassRegistry::addNamed<OnceOnTap>("ui.yamaxun.YingHuoChongLeft", rt::Rect{-143, -167, 375, 420});
    ClassRegistry::addNamed<OnceOnTap>("ui.yamaxun.YingHuoChongRight", rt::Rect{-326, -218, 698, 484});
    ClassRegistry::add<Parrot>("ui.yamaxun.Parrot");
    ClassRegistry::add<ShiXiangTou>("ui.yamaxun.ShiXiangTou");
    // One class serves five names: the plain one here and HuDie1 to HuDie4 in the loop below.
    ClassRegistry::add<HuDie>("ui.yamaxun.HuDie");
    for (const char* name : {"ui.yamaxun.HuDie1", "ui.yamaxun.HuDie2", "ui.yamaxun.HuDie3", "ui.yamaxun.HuDie4"})
        ClassRegistry::addNamed<HuDie>(name);
    ClassRegistry::add<TreeLamp>("ui.yamaxun.TreeLamp");

    // Scenery.
    using ui::base::Scenery;
    // This tree house is plain scenery; the one with a ladder is a separate name with its own
    // class, registered above.
    ClassRegistry::addNamed<Scenery>("ui.yamaxun.TreeHouse", rt::Rect{-423, -38, 847, 333});
    ClassRegistry::addNamed<Scenery>("ui.yamaxun.YingHuoChongInTree", rt::Rect{-168, -43, 1426, 398});
    // Seven names that need nothing beyond the name itself. Another decoration of this kind just
    // joins the list, whereas one that needs its own area or behaviour needs its own line.
    for (const char* name : {"ui.yamaxun.Mushroom1", "ui.yamaxun.Mushroom2", "ui.yamaxun.Mushroom3",
                             "ui.yamaxun.Mushroom4", "ui.yamaxun.TengTiao", "ui.yamaxun.NaoZhong",
                             "ui.yamaxun.WangDou"})
        ClassRegistry::addNamed<ForestDecoration>(name);
}

}  // namespace game
