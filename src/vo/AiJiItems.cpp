#include "vo/AiJiItems.h"

namespace vo {

// Art coordinates (the floor adds its 400-unit margin), in the order the
// floor creates the items; the comments number the rows from 1. Rows of
// furniture still to come are missing from the numbering.
const std::vector<SceneItemRow> AiJiItems::ITEMS = {
    {417.25, 622.25, "", "ui.aiji.Boat", false, false},  // 25
    {581.55, 874, "", "ui.aiji.LaGan", false, false},    // 35
};

}  // namespace vo
