#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// The Aegean island's placement table: 35 rows (13 static, 4 top).
struct AiQinHaiItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
