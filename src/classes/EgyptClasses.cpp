#include "classes/ClassGroups.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/aiji/BaoZuo.h"
#include "ui/aiji/Boat.h"
#include "ui/aiji/Crown.h"
#include "ui/aiji/DiBan.h"
#include "ui/aiji/Diamond.h"
#include "ui/aiji/EggAni.h"
#include "ui/aiji/GuanZi.h"
#include "ui/aiji/HandSceptre.h"
#include "ui/aiji/KeyView.h"
#include "ui/aiji/LaGan.h"
#include "ui/aiji/PenQuan.h"
#include "ui/aiji/PuBu.h"
#include "ui/aiji/PuzzleBlock.h"
#include "ui/aiji/PuzzleGame.h"
#include "ui/aiji/QuanZhang.h"
#include "ui/aiji/TreasureBox.h"
#include "ui/aiqinhai/Boat.h"
#include "ui/aiqinhai/LaGan.h"

namespace game {

void registerEgyptClasses() {
    using rt::ClassRegistry;
    // The boats between Egypt and the Aegean island, and their levers.
    ClassRegistry::add<ui::aiji::Boat>("ui.aiji.Boat");
    ClassRegistry::add<ui::aiji::LaGan>("ui.aiji.LaGan");
    ClassRegistry::add<ui::aiqinhai::Boat>("ui.aiqinhai.Boat");
    ClassRegistry::add<ui::aiqinhai::LaGan>("ui.aiqinhai.LaGan");
    // Jars, what they hide, and the chest the key opens.
    ClassRegistry::add<ui::aiji::GuanZi>("ui.aiji.GuanZi");
    ClassRegistry::addNumbered<ui::aiji::GuanZi>("ui.aiji.GuanZi", {1, 2, 3, 5, 11, 12, 13, 61, 62});
    ClassRegistry::add<ui::aiji::Crown>("ui.aiji.Crown");
    ClassRegistry::add<ui::aiji::KeyView>("ui.aiji.KeyView");
    ClassRegistry::addNumbered<ui::aiji::Diamond>("ui.aiji.Diamond", 1, 6);
    ClassRegistry::add<ui::aiji::TreasureBox>("ui.aiji.TreasureBox");
    // The temple: two puzzles and their pieces, the great sceptre on the
    // floor, the throne with its hand sceptres, the fountain and the waterfall.
    ClassRegistry::add<ui::aiji::PuzzleGame1>("ui.aiji.PuzzleGame1");
    ClassRegistry::add<ui::aiji::PuzzleGame2>("ui.aiji.PuzzleGame2");
    ClassRegistry::addNumbered<ui::aiji::PuzzleBlock1>("ui.aiji.PuzzleBlock1", 1, 3);
    ClassRegistry::addNumbered<ui::aiji::PuzzleBlock2>("ui.aiji.PuzzleBlock2", 1, 3);
    ClassRegistry::add<ui::aiji::QuanZhang>("ui.aiji.QuanZhang");
    ClassRegistry::add<ui::aiji::DiBan>("ui.aiji.DiBan");
    ClassRegistry::add<ui::aiji::EggAni>("ui.aiji.EggAni");
    ClassRegistry::add<ui::aiji::BaoZuo>("ui.aiji.BaoZuo");
    ClassRegistry::add<ui::aiji::QuanZhang1>("ui.aiji.QuanZhang1");
    ClassRegistry::add<ui::aiji::QuanZhang2>("ui.aiji.QuanZhang2");
    ClassRegistry::add<ui::aiji::PenQuan>("ui.aiji.PenQuan");
    ClassRegistry::add<ui::aiji::PuBu>("ui.aiji.PuBu");
}

}  // namespace game
