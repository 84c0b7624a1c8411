#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// A security camera on the hall's wall; a decoration.
class CCTV : public ui::base::NormalSceneItem {
public:
    CCTV();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
