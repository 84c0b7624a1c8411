#include "vo/AiJiItems.h"

namespace vo {

// Art coordinates (the floor adds its 400-unit margin), in the order the
// floor creates the items; the comments number the rows from 1. Rows of
// furniture still to come are missing from the numbering.
const std::vector<SceneItemRow> AiJiItems::ITEMS = {
    {7133.4, 832.1, "", "ui.aiji.PenQuan", true, false},      // 1
    {7877.85, 340.65, "", "ui.aiji.PuzzleGame2", true, false}, // 2
    {6268, 340.65, "", "ui.aiji.PuzzleGame1", true, false},   // 3
    {7094.8, 980.75, "", "ui.aiji.DiBan", true, false},       // 4
    {8381, 312.25, "", "ui.aiji.GuanZi5", true, false},       // 5
    {8254.5, 536.9, "", "ui.aiji.GuanZi13", true, false},     // 6
    {7058.85, 311.25, "", "ui.aiji.EggAni", true, false},     // 9
    {7069.75, -64.2, "", "ui.aiji.PuBu", true, false},        // 10
    {2416.95, 430.75, "", "ui.aiji.GuanZi2", true, false},    // 11
    {2294.05, 514.7, "", "ui.aiji.GuanZi1", true, false},     // 12
    {5283.3, 516, "", "ui.aiji.GuanZi62", true, false},       // 15
    {5160.4, 599.95, "", "ui.aiji.GuanZi12", true, false},    // 16
    {4139, 568.7, "", "ui.aiji.GuanZi3", true, false},        // 24
    {417.25, 622.25, "", "ui.aiji.Boat", false, false},       // 25
    {2773, 975.1, "", "ui.aiji.GuanZi61", false, true},       // 32
    {2624.55, 1027.8, "", "ui.aiji.GuanZi11", false, true},   // 33
    {581.55, 874, "", "ui.aiji.LaGan", false, false},         // 35
};

}  // namespace vo
