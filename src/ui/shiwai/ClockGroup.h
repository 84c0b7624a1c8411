#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// A group of clocks high on the hall's wall; a decoration.
class ClockGroup : public ui::base::NormalSceneItem {
public:
    ClockGroup();
};

}  // namespace ui::shiwai
