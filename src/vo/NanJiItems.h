#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// Antarctica's placement table. Empty until the world is furnished.
struct NanJiItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
