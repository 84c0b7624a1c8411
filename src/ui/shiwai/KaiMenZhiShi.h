#pragma once
#include "ui/base/NormalSceneItem.h"

namespace ui::shiwai {

// The animated "door open" indicator at a door's foot. It animates only while
// it is on the stage (the floor's culling takes it off out of view) and goes
// on from the frame where it left.
class KaiMenZhiShi : public ui::base::NormalSceneItem {
public:
    KaiMenZhiShi();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai
