#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// A sign board hanging in the hall; a decoration.
class ZhiShiPai1 : public ui::base::NormalSceneItem {
public:
    ZhiShiPai1();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
