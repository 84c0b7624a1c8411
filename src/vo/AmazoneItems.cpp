#include "vo/AmazoneItems.h"

namespace vo {

const std::vector<SceneItemRow> AmazoneItems::ITEMS = {};

}  // namespace vo
