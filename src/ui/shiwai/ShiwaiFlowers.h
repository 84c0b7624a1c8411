#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// Flowers in the hall; a decoration.
class ShiwaiFlowers : public ui::base::NormalSceneItem {
public:
    ShiwaiFlowers();
};

}  // namespace ui::shiwai
