#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// The Amazon forest's placement table: 58 rows, 17 static and 7 on top.
struct AmazoneItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
