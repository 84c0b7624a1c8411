#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// Antarctica's placement table: 33 rows.
struct NanJiItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
