/*
 * Fills the class registry with the hall's machines, its food and the fruit it shares with the
 * worlds, all in one function that keeps no state of its own. A plain add ties one name to one
 * class, while addNumbered ties a run of names to a single class, both ends of the range included.
 * The strings follow the C++ namespaces, with one exception among the grill food.
 */
#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiji/Mango.h"
#include "ui/aiqinhai/Apple.h"
#include "ui/aiqinhai/NingMeng.h"
#include "ui/aiqinhai/Orange.h"
#include "ui/bf1/Cake.h"
#include "ui/caidan/SpecialMHT.h"
#include "ui/haidaochuan/Grape.h"
#include "ui/nanji/SnowmanWeiJin.h"
#include "ui/shangdian/BrokenCup.h"
#include "ui/shangdian/Cup.h"
#include "ui/shiwai/ATMMachine.h"
#include "ui/shiwai/DengJiPai.h"
#include "ui/shiwai/Fruit.h"
#include "ui/shiwai/LiuLian.h"
#include "ui/shiwai/Money.h"
#include "ui/shiwai/SelfZhiJiMachine.h"
#include "ui/shiwai/ShaoKaoFood.h"
#include "ui/shiwai/Strawberry.h"
#include "ui/shiwai/YeZi.h"
#include "ui/supermarket/Fruit.h"

namespace game {

void registerHallMachineClasses() {
    using rt::ClassRegistry;
    // The cash machine and the kiosk with what they hand out.
    ClassRegistry::add<ui::shiwai::ATMMachine>("ui.shiwai.ATMMachine");
    ClassRegistry::add<ui::shiwai::Money>("ui.shiwai.Money");
    ClassRegistry::add<ui::shiwai::SelfZhiJiMachine>("ui.shiwai.SelfZhiJiMachine");
    ClassRegistry::add<ui::shiwai::DengJiPai>("ui.shiwai.DengJiPai");

    // Hall food.
    ClassRegistry::addNumbered<ui::bf1::Cake>("ui.bf1.Cake", 1, 4);
    ClassRegistry::add<ui::shiwai::LiuLian>("ui.shiwai.LiuLian");
    ClassRegistry::add<ui::shiwai::YeZi>("ui.shiwai.YeZi");
    // Another Fruit, from the supermarket namespace, is registered further down; the namespace
    // part of the string is what keeps the two apart.
    ClassRegistry::add<ui::shiwai::Fruit>("ui.shiwai.Fruit");
    ClassRegistry::add<ui::haidaochuan::Grape>("ui.haidaochuan.Grape");
    ClassRegistry::add<ui::shiwai::Strawberry>("ui.shiwai.Strawberry");
    ClassRegistry::add<ui::shiwai::ShaoKaoFood>("ui.shiwai.ShaoKaoFood");
    // A second family of names for the class just above: "ui.shiwai.ShaoKao1" to
    // "ui.shiwai.ShaoKao4". The prefix lacks "Food", so these names cannot be worked out from the
    // class name.
    ClassRegistry::addNumbered<ui::shiwai::ShaoKaoFood>("ui.shiwai.ShaoKao", 1, 4);
    ClassRegistry::add<ui::caidan::SpecialMHT>("ui.caidan.SpecialMHT");
    ClassRegistry::add<ui::shangdian::Cup>("ui.shangdian.Cup");
    ClassRegistry::add<ui::shangdian::BrokenCup>("ui.shangdian.BrokenCup");

    // The worlds' fruit and the snowman's scarf, which the hall places too.
    ClassRegistry::add<ui::supermarket::Fruit>("ui.supermarket.Fruit");
    ClassRegistry::add<ui::aiji::Mango>("ui.aiji.Mango");
    ClassRegistry::add<ui::aiqinhai::Apple>("ui.aiqinhai.Apple");
    ClassRegistry::add<ui::aiqinhai::NingMeng>("ui.aiqinhai.NingMeng");
    ClassRegistry::add<ui::aiqinhai::Orange>("ui.aiqinhai.Orange");
    ClassRegistry::add<ui::nanji::SnowmanWeiJin>("ui.nanji.SnowmanWeiJin");
}

}  // namespace game
