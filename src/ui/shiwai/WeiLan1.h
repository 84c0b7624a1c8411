#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// A fence; a decoration.
class WeiLan1 : public ui::base::NormalSceneItem {
public:
    WeiLan1();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
