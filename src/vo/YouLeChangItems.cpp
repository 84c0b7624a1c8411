#include "vo/YouLeChangItems.h"

namespace vo {

// Art coordinates (the floor adds its 400-unit margin), in the order the
// floor creates the items; the comments number the rows from 1.
const std::vector<SceneItemRow> YouLeChangItems::ITEMS = {
    {1591.5, 380.85, "", "ui.shiwai.DianTi1", true, false},            // 1
    {3429.25, 95.8, "", "ui.shiwai.ClockGroup", true, false},          // 2
    {4686.4, 885.55, "", "ui.shiwai.KaiMenZhiShi", true, false},       // 3
    {5807.55, 885.55, "", "ui.shiwai.KaiMenZhiShi", true, false},      // 4
    {7323.3, 885.55, "", "ui.shiwai.KaiMenZhiShi", true, false},       // 5
    {8478, 885.55, "", "ui.shiwai.KaiMenZhiShi", true, false},         // 6
    {5811.5, 322.8, "", "ui.shiwai.DoorAiQinHai", true, false},        // 7
    {4688.3, 315.55, "", "ui.shiwai.DoorAiJi", true, false},           // 8
    {7336.1, 368.1, "", "ui.shiwai.DoorNanJi", true, false},           // 9
    {8445.15, 317.2, "", "ui.shiwai.DoorAmazon", true, false},         // 10
    {3390.8, 311.7, "", "ui.shiwai.PackageCenter", true, false},       // 11
    {10641.4, 552.15, "", "ui.shiwai.WaterMachine", true, false},      // 12
    {1113.05, 664.95, "", "ui.shiwai.ServiceCenter", true, false},     // 13
    {538.5, 742.5, "", "ui.shiwai.LaJiTong", true, false},             // 14
    {11336.25, 730.75, "", "ui.shiwai.LaJiTong", false, false},        // 15
    {2268.35, 784.4, "", "ui.shiwai.ThreeSofas", true, false},         // 16
    {9828.75, 211.05, "", "ui.shiwai.CoffeeShop", true, false},        // 17
    {10196.45, 852.8, "", "ui.shiwai.Desk", false, false},             // 18
    {9933.1, 835.95, "", "ui.shiwai.Chair", false, false},             // 19
    {10451.4, 835.95, "", "ui.shiwai.Chair", false, false},            // 20
    {10953.4, 121.55, "", "ui.shiwai.BigTV", false, true},             // 21
    {1696.4, 561.55, "", "ui.shiwai.SelfZhiJiMachine", true, false},   // 22
    {2112.05, 1047.15, "", "ui.shiwai.WeiLan3", false, true},          // 23
    {6512.7, 480.35, "", "ui.shiwai.ATMMachine", true, false},         // 24
    {5292, 97.2, "", "ui.shiwai.DownloadNerrow", false, false},        // 25
    {11029.7, 647.6, "", "ui.shiwai.DownloadUlvar", true, false},      // 26
    {3489.4, 883, "", "ui.shiwai.SecurityMachine", false, true},       // 27
    {4948.6, 894.8, "car1", "ui.shiwai.PackageCar", false, false},     // 28
    {6404.45, 925.7, "", "ui.shiwai.Package2", false, false},          // 29
    {8949.8, 885.95, "package1", "ui.shiwai.Package1", false, false},  // 30
    {1629.5, 913.25, "", "ui.shiwai.Package3", false, false},          // 31
    {4993.25, 864, "package4", "ui.shiwai.Package4", false, false},    // 32
    {2728.25, 922.6, "", "ui.shiwai.Hammer", false, false},            // 33
    {7814.85, 952.15, "", "ui.shiwai.DianJu", false, false},           // 34
    {8806.95, 921.7, "car2", "ui.shiwai.PackageCar", false, false},    // 35
    {3015.35, 603.05, "", "ui.shiwai.LaJiTong", true, false},          // 36
    {9300.9, 944.85, "", "ui.shiwai.LiuLian", false, false},           // 37
    {5440.9, 909.7, "", "ui.shiwai.LiuLian", false, false},            // 38
    {9512.05, 769.8, "", "ui.shiwai.PackageCar", false, false},        // 39
    {6540.95, 1.2, "", "ui.shiwai.ZhiShiPai1", false, true},           // 40
    {2470.6, 109.05, "", "ui.shiwai.ZhiShiPai2", false, true},         // 41
    {676.8, 1047.15, "", "ui.shiwai.WeiLan3", false, true},            // 42
    {7952.85, 253.8, "lamp4", "ui.shiwai.BigLamp", false, true},       // 43
    {10632.3, 61.4, "", "ui.shiwai.CCTV", true, false},                // 44
    {1559.35, 253.15, "lamp1", "ui.shiwai.BigLamp", false, true},      // 45
    {11371.35, 223, "lamp5", "ui.shiwai.BigLamp2", false, true},       // 46
    {2834.3, 61.4, "", "ui.shiwai.CCTV", true, false},                 // 47
    {2255.65, 931.25, "", "ui.nanji.SnowmanWeiJin", false, false},     // 48
    {8089, 913, "p4", "ui.aiqinhai.Donut4", false, false},             // 49
    {7913.85, 993.6, "", "ui.aiqinhai.NingMeng", false, false},        // 50
    {6575.15, 813.1, "", "ui.aiqinhai.Apple", false, false},           // 51
    {9148.1, 849.7, "mango3", "ui.aiji.Mango", false, false},          // 52
    {6624.3, 1047.15, "", "ui.shiwai.WeiLan3", false, true},           // 53
    {945.95, 1038, "dianZuan", "ui.shiwai.DianZuan", false, false},    // 54
    {3915.45, 744.65, "", "ui.aiqinhai.NingMeng", false, false},       // 55
    {306.15, 606.55, "", "ui.shiwai.ShiwaiFlowers", true, false},      // 56
    {4061.75, 602.95, "", "ui.shiwai.Box", true, false},               // 57
    {1274, 913.55, "", "ui.shiwai.Passport", false, false},            // 58
};

}  // namespace vo
