/*
 * Maps the dotted names under "ui.nanji" to the classes that build them, together with the data
 * that sets members of a family apart: item types, sound names, rectangles and the names of a gift
 * box's contents. The boxes refer to their contents by string, so those entries have to agree with
 * the toy and bubble entries that follow them. The remaining lines stand on their own.
 */
#include <string>
#include <vector>

#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Scenery.h"
#include "ui/nanji/BiLu.h"
#include "ui/nanji/BingDiao.h"
#include "ui/nanji/Boot.h"
#include "ui/nanji/Box.h"
#include "ui/nanji/Bubble.h"
#include "ui/nanji/Candy.h"
#include "ui/nanji/ChaHu.h"
#include "ui/nanji/DropSnow.h"
#include "ui/nanji/Fires.h"
#include "ui/nanji/Fish.h"
#include "ui/nanji/FishGame.h"
#include "ui/nanji/GBox.h"
#include "ui/nanji/GBox7.h"
#include "ui/nanji/GiftToy.h"
#include "ui/nanji/IceHouse.h"
#include "ui/nanji/KaoMianHuaTang.h"
#include "ui/nanji/KaoYu.h"
#include "ui/nanji/LooseItem.h"
#include "ui/nanji/MianHuaShuZhi.h"
#include "ui/nanji/MuWuPhotoFrames.h"
#include "ui/nanji/MuWuSofa.h"
#include "ui/nanji/MuWuTable.h"
#include "ui/nanji/NanJiIceBlock.h"
#include "ui/nanji/PanZi.h"
#include "ui/nanji/QiE.h"
#include "ui/nanji/ShuiTongHat.h"
#include "ui/nanji/SnowBallGame.h"
#include "ui/nanji/SnowMountain.h"
#include "ui/nanji/SnowmanHand.h"
#include "ui/nanji/TapAni.h"
#include "ui/nanji/UmbrellaContainer.h"
#include "ui/nanji/WoodHouse.h"
#include "vo/Constant.h"

namespace game {

// Names is spelled out at each gift box because a bare braced list cannot be deduced as a template
// argument.
void registerAntarcticClasses() {
    using rt::ClassRegistry;
    using Names = std::vector<std::string>;
    using vo::Constant;
    namespace nj = ui::nanji;

    // The mini-games: the snowman and its parts, fishing, the ice sculpture.
    ClassRegistry::add<nj::SnowBallGame>("ui.nanji.SnowBallGame");
    // Number 1 is the right hand and number 2 the left; the type constant carries the side, not
    // the number.
    ClassRegistry::addNamed<nj::SnowmanHand>("ui.nanji.SnowmanHand1", Constant::TYPE_SNOW_MAN_RIGHT_HAND);
    ClassRegistry::addNamed<nj::SnowmanHand>("ui.nanji.SnowmanHand2", Constant::TYPE_SNOW_MAN_LEFT_HAND);
    ClassRegistry::add<nj::ShuiTongHat>("ui.nanji.ShuiTongHat");
    ClassRegistry::add<nj::FishGame>("ui.nanji.FishGame");
    ClassRegistry::add<nj::Candy>("ui.nanji.Candy");
    ClassRegistry::add<nj::Boot>("ui.nanji.Boot");
    ClassRegistry::add<nj::Fish>("ui.nanji.Fish");
    ClassRegistry::add<nj::BingDiao>("ui.nanji.BingDiao");

    // Gift boxes and their surprises.
    ClassRegistry::addNamed<nj::GBox>("ui.nanji.GBox1",
                                      Names{"ui.nanji.Bubble1", "ui.nanji.Bubble2", "ui.nanji.Bubble3"});
    // From here to GBox6 each box names a single content, while GBox1 names three bubbles. A
    // misspelt name would still compile, as nothing here checks it against the registered ones.
    ClassRegistry::addNamed<nj::GBox>("ui.nanji.GBox2", Names{"ui.nanji.Robot"});
    ClassRegistry::addNamed<nj::GBox>("ui.nanji.GBox3", Names{"ui.nanji.Duck"});
    ClassRegistry::addNamed<nj::GBox>("ui.nanji.GBox4", Names{"ui.nanji.FengJingQiu"});
    ClassRegistry::addNamed<nj::GBox>("ui.nanji.GBox5", Names{"ui.nanji.RedFlag"});
    ClassRegistry::addNamed<nj::GBox>("ui.nanji.GBox6", Names{"ui.nanji.XiaoQiChe"});
    // The seventh box has its own class and is given no contents here.
    ClassRegistry::add<nj::GBox7>("ui.nanji.GBox7");
    // The bubbles share a class, and each brings a rectangle of its own.
    ClassRegistry::addNamed<nj::Bubble>("ui.nanji.Bubble1", rt::Rect{-88, -104, 177, 209});
    ClassRegistry::addNamed<nj::Bubble>("ui.nanji.Bubble2", rt::Rect{-70, -106, 141, 212});
    ClassRegistry::addNamed<nj::Bubble>("ui.nanji.Bubble3", rt::Rect{-80, -99, 160, 200});
    // The duck alone among these toys passes a rectangle. It is wrapped in an optional explicitly,
    // and the toys in the loop below leave that argument out.
    ClassRegistry::addNamed<nj::GiftToy>("ui.nanji.Duck", std::optional<rt::Rect>(rt::Rect{-52, -60, 104, 121}));
    // PingPang and PingPang2 are registered as toys although none of the boxes GBox1 to GBox6
    // lists them.
    for (const char* toy : {"ui.nanji.Robot", "ui.nanji.FengJingQiu", "ui.nanji.RedFlag", "ui.nanji.XiaoQiChe",
                            "ui.nanji.PingPang", "ui.nanji.PingPang2"})
        ClassRegistry::addNamed<nj::GiftToy>(toy);

    // The cabin, its furniture and loose items.
    ClassRegistry::add<nj::WoodHouse>("ui.nanji.WoodHouse");
    ClassRegistry::add<nj::MuWuPhotoFrames>("ui.nanji.MuWuPhotoFrames");
    ClassRegistry::add<nj::MuWuSofa>("ui.nanji.MuWuSofa");
    ClassRegistry::add<nj::MuWuTable>("ui.nanji.MuWuTable");
    ClassRegistry::add<nj::Box>("ui.nanji.Box");
    ClassRegistry::add<nj::UmbrellaContainer>("ui.nanji.UmbrellaContainer");
    ClassRegistry::add<nj::PanZi>("ui.nanji.PanZi");
    ClassRegistry::add<nj::ChaHu>("ui.nanji.ChaHu");
    ClassRegistry::add<nj::BiLu>("ui.nanji.BiLu");
    ClassRegistry::add<nj::DropSnow>("ui.nanji.DropSnow");
    // Both pillows carry the same type, so code that looks at the type treats them alike.
    ClassRegistry::addNamed<nj::LooseItem>("ui.nanji.BaoZhen1", Constant::TYPE_BAO_ZHEN);
    ClassRegistry::addNamed<nj::LooseItem>("ui.nanji.BaoZhen2", Constant::TYPE_BAO_ZHEN);
    // Type 0 is passed explicitly because the arguments go by position: the sound name can be
    // given only after a type.
    ClassRegistry::addNamed<nj::LooseItem>("ui.nanji.BlackCat", 0, std::string("FX_BLACK_CAT"));
    ClassRegistry::addNamed<nj::LooseItem>("ui.nanji.CanKaoPhoto", Constant::TYPE_PHOTO);
    // The last number is a further optional argument, so the sound has to be written out to reach
    // it.
    ClassRegistry::addNamed<nj::LooseItem>("ui.nanji.JuanChi", 0, std::string("FX_CLICK"), -40.0);
    ClassRegistry::addNamed<nj::LooseItem>("ui.nanji.Umbrella", Constant::TYPE_UMBRELLA);
    // Type 0 and no sound of its own, unlike the cat above, which names one.
    ClassRegistry::addNamed<nj::LooseItem>("ui.nanji.MaoXianQiu", 0);

    // Outdoors.
    ClassRegistry::add<nj::IceHouse>("ui.nanji.IceHouse");
    ClassRegistry::add<nj::NanJiIceBlock>("ui.nanji.NanJiIceBlock");
    ClassRegistry::add<nj::SnowMountain>("ui.nanji.SnowMountain");
    // The two fish share a class but not their placing: the first values of the roast spot are -15
    // and -88 here against 8 and -90 for the second, and the rectangles differ too. The 42 is
    // common to both, so tune each fish on its own line.
    ClassRegistry::addNamed<nj::KaoYu>("ui.nanji.KaoYu1", nj::RoastSpot{-15, -88, 42, {0, 0}, {6, -6}},
                                       rt::Rect{-25, 55, 97, 48});
    ClassRegistry::addNamed<nj::KaoYu>("ui.nanji.KaoYu2", nj::RoastSpot{8, -90, 42, {0, 0}, {9, -6}},
                                       rt::Rect{-78, 56, 97, 48});
    // The two sticks differ by name alone.
    ClassRegistry::addNamed<nj::MianHuaShuZhi>("ui.nanji.MianHuaShuZhi1");
    ClassRegistry::addNamed<nj::MianHuaShuZhi>("ui.nanji.MianHuaShuZhi2");
    ClassRegistry::add<nj::KaoMianHuaTang>("ui.nanji.KaoMianHuaTang");
    ClassRegistry::add<nj::Fires>("ui.nanji.Fires");
    ClassRegistry::add<nj::QiE>("ui.nanji.QiE");
    // TapAni takes its sound before its rectangle, and both entries supply the two.
    ClassRegistry::addNamed<nj::TapAni>("ui.nanji.SantaAni", std::string("FX_SANTA"), rt::Rect{-455, -155, 490, 189});
    ClassRegistry::addNamed<nj::TapAni>("ui.nanji.SongGuoAni", std::string("FX_SONG_SHU"), rt::Rect{-22, -20, 44, 45});

    // Decorations: a snow monster and three lamps that switch no light.
    using ui::base::Scenery;
    ClassRegistry::addNamed<Scenery>("ui.nanji.MonsterC", rt::Rect{-90, -200, 180, 200});
    // Lamp1 and Lamp5 use equal rectangles, while Lamp4 has its own; changing one lamp does not
    // carry over to another.
    ClassRegistry::addNamed<Scenery>("ui.nanji.Lamp1", rt::Rect{-40, -300, 80, 310});
    ClassRegistry::addNamed<Scenery>("ui.nanji.Lamp4", rt::Rect{-60, -60, 120, 130});
    ClassRegistry::addNamed<Scenery>("ui.nanji.Lamp5", rt::Rect{-40, -300, 80, 310});
}

}  // namespace game
