#include "vo/NanJiItems.h"

namespace vo {

// Art coordinates (the floor adds its 400-unit margin), in the order the
// floor creates the items; the comments number the rows from 1.
const std::vector<SceneItemRow> NanJiItems::ITEMS = {
    {3648.95, 598.3, "", "ui.nanji.GBox2", false, false, {{"scaleX", 0.572}, {"scaleY", 0.572}}},  // 1
    {3734.35, 612.7, "", "ui.nanji.GBox3", false, false, {{"scaleX", 0.751}, {"scaleY", 0.751}}},  // 2
    {4953.6, 616.95, "", "ui.nanji.GBox4", false, false},                                          // 3
    {6200.5, 324, "", "ui.nanji.GBox5", false, false},                                             // 4
    {6294.55, 351.2, "", "ui.nanji.GBox6", false, false},                                          // 5
    {6059.65, 416.05, "", "ui.nanji.QiE", false, false},                                           // 6
    {5955.8, 521.1, "", "ui.nanji.QiE", false, false},                                             // 7
    {1952.55, 741.6, "", "ui.shiwai.LaJiTong", true, false},                                       // 8
    {2076.6, 393.55, "", "ui.nanji.SnowBallGame", false, false},                                   // 9
    {1760.5, 595.65, "", "ui.nanji.SnowmanHand2", false, false},                                   // 10
    {1813.45, 575.15, "", "ui.nanji.SnowmanHand1", false, false},                                  // 11
    {2251.9, 488.5, "", "ui.nanji.SnowmanWeiJin", false, false},                                   // 12
    {2358.85, 315.6, "", "ui.nanji.ShuiTongHat", false, false},                                    // 13
    {5380, 581.8, "", "ui.nanji.IceHouse", true, false},                                           // 14
    {5717, 906.4, "", "ui.nanji.KaoYu1", false, false},                                            // 15
    {5925.5, 845.85, "", "ui.nanji.Fires", false, false},                                          // 16
    {6113.9, 797.85, "", "ui.nanji.KaoYu2", false, false},                                         // 17
    {832.15, 459.9, "", "ui.nanji.WoodHouse", true, false},                                        // 18
    {3137.1, 790.75, "", "ui.f1.UCamera", false, false},                                           // 19
    {4311.3, 390.65, "", "ui.nanji.SnowMountain", true, false},                                    // 20
    {3769.3, 763.3, "", "ui.nanji.FishGame", false, false},                                        // 21
    {3172.2, 68.3, "", "ui.nanji.NanJiIceBlock", false, false},                                    // 22
    {3259.15, 452.35, "", "ui.nanji.QiE", false, false},                                           // 23
    {2923.4, 706, "", "ui.nanji.GBox1", false, false},                                             // 24
    {2878.15, 484.9, "", "ui.nanji.MonsterC", false, false},                                       // 25
    {3475.45, 433.15, "", "ui.nanji.Lamp1", false, false},                                         // 26
    {2822.45, 818.8, "", "ui.aiqinhai.Apple", false, false},                                       // 27
    {2609.7, 949.15, "", "ui.aiqinhai.Orange", false, false},                                      // 28
    {1635.45, 151.25, "", "ui.nanji.Lamp4", false, false},                                         // 29
    {2141.1, 712.5, "", "ui.nanji.Lamp5", false, false},                                           // 30
    {4455, 1115, "", "ui.nanji.BingDiao", false, false},                                           // 31
    {2448, 926.8, "", "ui.nanji.SongGuoAni", false, false},                                        // 32
    {5392, 934, "", "ui.nanji.SantaAni", false, false},                                            // 33
};

}  // namespace vo
