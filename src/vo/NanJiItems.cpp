#include "vo/NanJiItems.h"

namespace vo {

const std::vector<SceneItemRow> NanJiItems::ITEMS = {};

}  // namespace vo
