/*
 * Turns a tap on a fully transparent area into a call on the shared fish, if there is one.
 */
#include "ui/yamaxun/WaterArea.h"

#include "ui/yamaxun/FishAni.h"

namespace ui::yamaxun {

WaterArea::WaterArea() : NormalSceneItem("ui.yamaxun.WaterArea") {
    setAlpha(0);
    click_ = std::make_unique<MouseClick>(this, &WaterArea::onTap, this);
}

void WaterArea::onTap(const rt::Point&) {
    if (FishAni* fish = FishAni::getInstance()) fish->show();
}

}  // namespace ui::yamaxun
