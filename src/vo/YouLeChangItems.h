#pragma once
#include <vector>

#include "vo/SceneItemRow.h"

namespace vo {

// The hall's placement table: what stands in the hall, where, and in which
// depth band.
struct YouLeChangItems {
    static const std::vector<SceneItemRow> ITEMS;
};

}  // namespace vo
