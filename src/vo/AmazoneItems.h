#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// The Amazon forest's placement table. Empty until the world is furnished.
struct AmazoneItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
