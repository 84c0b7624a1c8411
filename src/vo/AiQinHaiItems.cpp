#include "vo/AiQinHaiItems.h"

namespace vo {

// Art coordinates (the floor adds its 400-unit margin), in the order the
// floor creates the items; the comments number the rows from 1.
const std::vector<SceneItemRow> AiQinHaiItems::ITEMS = {
    {7156.6, 1030.9, "", "ui.aiqinhai.BeiKe1", false, false},            // 1
    {7841.65, 744.25, "", "ui.aiqinhai.BeiKe2", false, false},           // 2
    {7345.55, 932.55, "", "ui.aiqinhai.BeiKe4", false, false},           // 3
    {7055.75, 894.95, "", "ui.aiqinhai.BeiKe5", false, false},           // 4
    {63.25, 658.25, "", "ui.aiqinhai.BeiKe6", false, false},             // 5
    {190.3, 542.35, "", "ui.aiqinhai.BeiKe8", false, false},             // 6
    {4296.7, 497.65, "", "ui.aiqinhai.PizzaBox", false, false},          // 7
    {4280.3, 694.9, "", "ui.aiqinhai.DonutsBox", false, false},          // 8
    {4021.45, 553.2, "", "ui.aiqinhai.FruitBasket", false, false},       // 9
    {3839.55, 668.3, "", "ui.aiqinhai.Disk1", false, false},             // 10
    {3890.95, 730.25, "", "ui.aiqinhai.Disk2", false, false},            // 11
    {3721.05, 701.2, "", "ui.aiqinhai.ChaZi", false, false},             // 12
    {3703.85, 742.7, "", "ui.aiqinhai.Knife", false, false},             // 13
    {6918.55, 533.65, "", "ui.aiqinhai.ShiWaiZhangPeng", true, false},   // 14
    {5600.65, 312.65, "", "ui.aiqinhai.BigHouse", true, false},          // 15
    {1275.35, 408.5, "", "ui.aiqinhai.MusicCenter", true, false},        // 16
    {413.75, 552.15, "lamp1", "ui.aiqinhai.LuDeng", true, false},        // 17
    {4811, 562.65, "lamp4", "ui.aiqinhai.LuDeng", true, false},          // 18
    {6393.3, 552.15, "lamp5", "ui.aiqinhai.LuDeng", true, false},        // 19
    {8615.65, 567.75, "", "ui.aiqinhai.Boat", true, false},              // 20
    {2675.85, 468.45, "", "ui.aiqinhai.ShenMiao", true, false},          // 21
    {3781.6, 557.6, "", "ui.aiqinhai.NingMeng", false, false},           // 22
    {4064.15, 674.55, "", "ui.aiqinhai.Orange", false, false},           // 23
    {3875.65, 516.6, "", "ui.aiqinhai.Apple", false, false},             // 24
    {7727.35, 1018.4, "", "ui.shiwai.ShaoKaoLu", false, true},           // 25
    {8071.15, 969.9, "", "ui.shiwai.FoodBasket2", false, true},          // 26
    {982.9, 1288, "", "ui.aiqinhai.BoatDesk", false, false},             // 27
    {4374, 1092.8, "", "ui.aiqinhai.HuaTan", false, true},               // 28
    {7753, 576, "", "ui.aiqinhai.LaGan", false, false},                  // 29
    {7777.7, 355.45, "", "ui.aiqinhai.DaWuZei", true, false},            // 30
    {8050, 462, "", "ui.aiqinhai.Bird", true, false},                    // 31
    {8604, 838, "", "ui.shiwai.PiaoLiuPing", true, false, {{"scaleX", 0.714}, {"scaleY", 0.714}}},  // 32
    {3788, 232, "", "ui.aiqinhai.YeZiShu1", true, false},                // 33
    {6571, 365, "", "ui.aiqinhai.YeZiShu2", true, false},                // 34
    {4878, 1028, "", "ui.aiqinhai.LaJiTong", false, true},               // 35
};

}  // namespace vo
