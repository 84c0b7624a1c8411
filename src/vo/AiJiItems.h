#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// Egypt's placement table. Empty until the world is furnished.
struct AiJiItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
