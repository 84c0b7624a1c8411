#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// Egypt's placement table.
struct AiJiItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
