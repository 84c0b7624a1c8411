#include "vo/AiJiItems.h"

namespace vo {

// Art coordinates (the floor adds its 400-unit margin), in the order the
// floor creates the items; the comments number the rows from 1.
const std::vector<SceneItemRow> AiJiItems::ITEMS = {
    {7133.4, 832.1, "", "ui.aiji.PenQuan", true, false},             // 1
    {7877.85, 340.65, "", "ui.aiji.PuzzleGame2", true, false},       // 2
    {6268, 340.65, "", "ui.aiji.PuzzleGame1", true, false},          // 3
    {7094.8, 980.75, "", "ui.aiji.DiBan", true, false},              // 4
    {8381, 312.25, "", "ui.aiji.GuanZi5", true, false},              // 5
    {8254.5, 536.9, "", "ui.aiji.GuanZi13", true, false},            // 6
    {8587.3, 506.35, "", "ui.aiji.BigChair", true, false},           // 7
    {7070.1, 292.35, "", "ui.aiji.DiaoXiangFixed", true, false},     // 8
    {7058.85, 311.25, "", "ui.aiji.EggAni", true, false},            // 9
    {7069.75, -64.2, "", "ui.aiji.PuBu", true, false},               // 10
    {2416.95, 430.75, "", "ui.aiji.GuanZi2", true, false},           // 11
    {2294.05, 514.7, "", "ui.aiji.GuanZi1", true, false},            // 12
    {3025.3, 305.3, "", "ui.aiji.ZhangPeng", true, false},           // 13
    {3530.25, 545.45, "", "ui.aiji.HatSets", true, false},           // 14
    {5283.3, 516, "", "ui.aiji.GuanZi62", true, false},              // 15
    {5160.4, 599.95, "", "ui.aiji.GuanZi12", true, false},           // 16
    {4726.15, 457.85, "", "ui.aiji.FruitShop", true, false},         // 17
    {4680.25, 831.2, "", "ui.aiji.DengZi", false, false},            // 18
    {4936, 933.1, "", "ui.aiji.DengZi", false, false},               // 19
    {2167.55, 354.6, "lamp1", "ui.aiji.LuDeng", true, false},        // 20
    {4015.3, 408.7, "lamp2", "ui.aiji.LuDeng", true, false},         // 21
    {1144.7, 556.15, "", "ui.aiji.LuoTuo", false, false},            // 22
    {1767.2, 368.15, "", "ui.aiji.DiaoXiangEyes", true, false},      // 23
    {4139, 568.7, "", "ui.aiji.GuanZi3", true, false},               // 24
    {417.25, 622.25, "", "ui.aiji.Boat", false, false},              // 25
    {5588.9, 481.8, "", "ui.aiji.ZhuZi", false, true},               // 26
    {1562.1, 1050.3, "fishAni", "ui.aiji.Fish", false, true},        // 27
    {6597.35, 126.25, "", "ui.aiji.Lamp1", false, true},             // 28
    {7551.05, 126.25, "", "ui.aiji.Lamp1", false, true},             // 29
    {7793.9, 989.4, "", "ui.aiji.BigChair2", false, true},           // 30
    {6394.1, 990.4, "", "ui.aiji.BigChair1", false, true},           // 31
    {2773, 975.1, "", "ui.aiji.GuanZi61", false, true},              // 32
    {2624.55, 1027.8, "", "ui.aiji.GuanZi11", false, true},          // 33
    {3760.8, 1004.25, "", "ui.aiji.FrontDesk", false, true},         // 34
    {581.55, 874, "", "ui.aiji.LaGan", false, false},                // 35
};

}  // namespace vo
