#include "vo/AiQinHaiItems.h"

namespace vo {

const std::vector<SceneItemRow> AiQinHaiItems::ITEMS = {};

}  // namespace vo
