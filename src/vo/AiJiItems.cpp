#include "vo/AiJiItems.h"

namespace vo {

const std::vector<SceneItemRow> AiJiItems::ITEMS = {};

}  // namespace vo
