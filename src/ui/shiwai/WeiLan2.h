#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// A fence; a decoration.
class WeiLan2 : public ui::base::NormalSceneItem {
public:
    WeiLan2();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
