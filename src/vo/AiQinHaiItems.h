#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// The Aegean island's placement table. Empty until the world is furnished.
struct AiQinHaiItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
