#include "vo/AmazoneItems.h"

namespace vo {

// Art coordinates (the floor adds its 400-unit margin), in the order the
// floor creates the items; the comments number the rows from 1.
const std::vector<SceneItemRow> AmazoneItems::ITEMS = {
    {1728.55, 903.3, "", "ui.yamaxun.WaterArea", true, false},               // 1
    {3249, 663.65, "", "ui.yamaxun.ShuZhuang1", true, false},                // 2
    {4228.3, 363.55, "", "ui.yamaxun.TreeHouse", true, false},               // 3
    {5089.35, 327.45, "", "ui.yamaxun.DiaoChuang", true, false},             // 4
    {1906.9, 329.5, "", "ui.yamaxun.PuBu", true, false},                     // 5
    {785, 383.05, "", "ui.yamaxun.DiaoXiang", true, false},                  // 6
    {2750.6, 116.2, "", "ui.yamaxun.TreeHouseWithLadder", true, false},      // 7
    {3504.1, 433.2, "", "ui.yamaxun.ShuZhuang2", true, false},               // 8
    {3815, 718.9, "", "ui.yamaxun.ShuZhuang3", true, false},                 // 9
    {3503.15, 337.1, "", "ui.yamaxun.TengTiao", true, false},                // 10
    {1153.65, 594.25, "", "ui.yamaxun.DiaoShuZhuZi", true, false},           // 11
    {400.6, 594.25, "", "ui.yamaxun.DiaoShuZhuZi", true, false},             // 12
    {2396.4, 517.7, "lamp1", "ui.yamaxun.TreeLamp", true, false},            // 13
    {4057.2, 514.5, "lamp2", "ui.yamaxun.TreeLamp", true, false},            // 14
    {5699.5, 534.25, "lamp3", "ui.yamaxun.TreeLamp", true, false},           // 15
    {2509.7, 769.75, "", "ui.yamaxun.ZhaoCaiMao", false, false},             // 16
    {3133.25, 768.9, "", "ui.aiqinhai.Orange", false, false},                // 17
    {3205.1, 848.35, "", "ui.aiqinhai.NingMeng", false, false},              // 18
    {5502.85, 788.15, "", "ui.aiqinhai.Apple", false, false},                // 19
    {3028.05, 343.4, "", "ui.yamaxun.QiuQian", false, false},                // 20
    {3932, 550, "", "ui.yamaxun.HuDie1", false, true, {{"rotation", -32}}},  // 21
    {2554, 517, "", "ui.yamaxun.HuDie2", false, true, {{"rotation", -17}}},  // 22
    {743, 860, "", "ui.yamaxun.HuDie3", false, true},                        // 23
    {5139.6, 313.45, "", "ui.yamaxun.HuDie4", false, true},                  // 24
    {4188.65, 790.9, "", "ui.aiqinhai.Apple", false, false},                 // 25
    {4361.3, 758.25, "", "ui.yamaxun.FruitBasket", false, false},            // 26
    {4283.9, 848.45, "", "ui.aiqinhai.Orange", false, false},                // 27
    {2016.4, 806.05, "fishAni", "ui.yamaxun.FishAni", false, false},         // 28
    {99.6, 805.45, "", "ui.yamaxun.Mushroom1", false, false},                // 29
    {2556.1, 1033.05, "", "ui.yamaxun.Mushroom1", false, false},             // 30
    {2892.85, 880.25, "", "ui.yamaxun.Mushroom1", false, false},             // 31
    {5050.75, 874.6, "", "ui.yamaxun.TreeSeat", false, false},               // 32
    {4947.6, 901.7, "", "ui.yamaxun.Mushroom3", false, false},               // 33
    {4089.75, 850.95, "", "ui.yamaxun.Mushroom4", false, false},             // 34
    {5005.2, 930.3, "", "ui.yamaxun.Mushroom4", false, false},               // 35
    {209.85, 771.5, "", "ui.yamaxun.Mushroom2", false, false},               // 36
    {2963, 787.65, "", "ui.yamaxun.Mushroom2", false, false},                // 37
    {2403.25, 796.25, "", "ui.yamaxun.Mushroom3", false, false},             // 38
    {311.9, 921.05, "", "ui.yamaxun.Mushroom3", false, false},               // 39
    {4021, 770.3, "", "ui.yamaxun.Mushroom1", false, false},                 // 40
    {5837.9, 770.4, "", "ui.yamaxun.Mushroom1", false, false},               // 41
    {3805.5, 923.35, "", "ui.yamaxun.Mushroom2", false, false},              // 42
    {1257.9, 828.15, "", "ui.yamaxun.NaoZhong", false, false},               // 43
    {3550.9, 801.7, "", "ui.yamaxun.ShaoKaoJia", false, false},              // 44
    {5707.55, 904.25, "", "ui.yamaxun.Mushroom4", false, false},             // 45
    {4531.4, 655.9, "", "ui.yamaxun.WangDou", false, false},                 // 46
    {2671.45, 746.35, "", "ui.yamaxun.FruitBasket2", false, false},          // 47
    {745.15, 998.35, "", "ui.yamaxun.StoneC", false, false},                 // 48
    {1137.6, 998.35, "", "ui.yamaxun.StoneC", false, false},                 // 49
    {1470.25, 883.8, "", "ui.yamaxun.StoneC", false, false},                 // 50
    {1676.1, 981.65, "", "ui.yamaxun.StoneC", false, false},                 // 51
    {1860, 871.4, "", "ui.yamaxun.StoneC", false, false},                    // 52
    {2060.35, 976.2, "", "ui.yamaxun.StoneC", false, false},                 // 53
    {4662, 750, "", "ui.yamaxun.ShiXiangTou", true, false},                  // 54
    {2766, 1033, "", "ui.yamaxun.DiShu", false, true},                       // 55
    {132, 558, "", "ui.yamaxun.YingHuoChongLeft", true, false},              // 56
    {1335, 639, "", "ui.yamaxun.YingHuoChongRight", false, true},            // 57
    {4225, 190, "", "ui.yamaxun.BirdFly", false, true},                      // 58
};

}  // namespace vo
