/*
 * Maps the dotted names under "ui.aiqinhai" to the C++ classes that build them. The strings are
 * the lookup keys and need not match the class names, so a class can be renamed freely while its
 * string must stay. Several names may share one class, which then tells them apart by the name or
 * the extra arguments it is given.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiqinhai/BeiKe.h"
#include "ui/aiqinhai/BieShuFloor2.h"
#include "ui/aiqinhai/BigHouse.h"
#include "ui/aiqinhai/Bird.h"
#include "ui/aiqinhai/BoatDesk.h"
#include "ui/aiqinhai/Decoration.h"
#include "ui/aiqinhai/Disk.h"
#include "ui/aiqinhai/DonutsBox.h"
#include "ui/aiqinhai/Donut.h"
#include "ui/aiqinhai/DunPai.h"
#include "ui/aiqinhai/Food.h"
#include "ui/aiqinhai/FruitBasket.h"
#include "ui/aiqinhai/HouseDesk.h"
#include "ui/aiqinhai/HouseDoor.h"
#include "ui/aiqinhai/HouseWindow.h"
#include "ui/aiqinhai/LaJiTong.h"
#include "ui/aiqinhai/LuDeng.h"
#include "ui/aiqinhai/MusicCenter.h"
#include "ui/aiqinhai/PizzaBox.h"
#include "ui/aiqinhai/ShenMiao.h"
#include "ui/aiqinhai/ShiWaiZhangPeng.h"
#include "ui/aiqinhai/Stone.h"
#include "ui/aiqinhai/TreasureBox.h"
#include "ui/aiqinhai/YeZiShu.h"
#include "ui/aiqinhai/YueQi.h"

namespace game {

// The shells are given as a list because their numbers have a gap: there is no 3.
void registerAegeanClasses() {
    using rt::ClassRegistry;
    using ui::aiqinhai::Decoration;
    // The shrine, its shells and the music stage.
    ClassRegistry::addNumbered<ui::aiqinhai::BeiKe>("ui.aiqinhai.BeiKe", {1, 2, 4, 5, 6, 7, 8});
    ClassRegistry::add<ui::aiqinhai::ShenMiao>("ui.aiqinhai.ShenMiao");
    ClassRegistry::add<ui::aiqinhai::MusicCenter>("ui.aiqinhai.MusicCenter");
    ClassRegistry::add<ui::aiqinhai::Stone>("ui.aiqinhai.Stone");
    // Both bounds count, so this registers Qin1, Qin2 and Qin3, all made by YueQi.
    ClassRegistry::addNumbered<ui::aiqinhai::YueQi>("ui.aiqinhai.Qin", 1, 3);
    // The villa, the tent and the picnic.
    ClassRegistry::add<ui::aiqinhai::BigHouse>("ui.aiqinhai.BigHouse");
    ClassRegistry::add<ui::aiqinhai::BieShuFloor2>("ui.aiqinhai.BieShuFloor2");
    ClassRegistry::add<ui::aiqinhai::HouseDesk>("ui.aiqinhai.HouseDesk");
    ClassRegistry::add<ui::aiqinhai::HouseDoor>("ui.aiqinhai.HouseDoor");
    // Window1 to Window4 are the registered names; HouseWindow appears in none of them.
    ClassRegistry::addNumbered<ui::aiqinhai::HouseWindow>("ui.aiqinhai.Window", 1, 4);
    ClassRegistry::add<ui::aiqinhai::ShiWaiZhangPeng>("ui.aiqinhai.ShiWaiZhangPeng");
    ClassRegistry::add<ui::aiqinhai::BoatDesk>("ui.aiqinhai.BoatDesk");
    // Two names for one class, which receives the name it was made under.
    ClassRegistry::addNamed<ui::aiqinhai::Disk>("ui.aiqinhai.Disk1");
    ClassRegistry::addNamed<ui::aiqinhai::Disk>("ui.aiqinhai.Disk2");
    ClassRegistry::add<ui::aiqinhai::DonutsBox>("ui.aiqinhai.DonutsBox");
    ClassRegistry::add<ui::aiqinhai::FruitBasket>("ui.aiqinhai.FruitBasket");
    ClassRegistry::add<ui::aiqinhai::PizzaBox>("ui.aiqinhai.PizzaBox");
    ClassRegistry::add<ui::aiqinhai::Donut>("ui.aiqinhai.Donut");
    // Meat and Bread share their behaviour and differ by name alone.
    ClassRegistry::addNamed<ui::aiqinhai::Food>("ui.aiqinhai.Meat");
    ClassRegistry::addNamed<ui::aiqinhai::Food>("ui.aiqinhai.Bread");
    // Decoration takes its name alone here and for the knife; the two larger props further down
    // add four numbers.
    ClassRegistry::addNamed<Decoration>("ui.aiqinhai.ChaZi");
    ClassRegistry::addNamed<Decoration>("ui.aiqinhai.Knife");
    // The treasure chest and its shield.
    ClassRegistry::add<ui::aiqinhai::TreasureBox>("ui.aiqinhai.TreasureBox");
    ClassRegistry::add<ui::aiqinhai::DunPai>("ui.aiqinhai.DunPai");
    // Props, palms, lamps and the cat bin.
    ClassRegistry::add<ui::aiqinhai::LaJiTong>("ui.aiqinhai.LaJiTong");
    // The numbers after the name go on to the constructor, so their order must follow its
    // parameters.
    ClassRegistry::addNamed<Decoration>("ui.aiqinhai.DaWuZei", -167.0, -79.0, 334.0, 158.0);
    ClassRegistry::addNamed<Decoration>("ui.aiqinhai.HuaTan", -414.0, -136.0, 828.0, 270.0);
    ClassRegistry::add<ui::aiqinhai::Bird>("ui.aiqinhai.Bird");
    ClassRegistry::add<ui::aiqinhai::LuDeng>("ui.aiqinhai.LuDeng");
    // Covers YeZiShu1 and YeZiShu2; a third palm would need the upper bound raised.
    ClassRegistry::addNumbered<ui::aiqinhai::YeZiShu>("ui.aiqinhai.YeZiShu", 1, 2);
}

}  // namespace game
