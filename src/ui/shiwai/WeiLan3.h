#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// A long fence along the front of the hall; a decoration.
class WeiLan3 : public ui::base::NormalSceneItem {
public:
    WeiLan3();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
