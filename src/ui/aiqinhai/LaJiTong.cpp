#include "ui/aiqinhai/LaJiTong.h"

#include "controller/sound/SoundCtrller.h"

namespace ui::aiqinhai {

LaJiTong::LaJiTong() : RubbishBin("ui.aiqinhai.LaJiTong") {
    setClassName("ui.aiqinhai.LaJiTong");
    if (totalFrames() >= CAT_SOUND_FRAME)
        addFrameScript(CAT_SOUND_FRAME,
                       [] { controller::sound::SoundCtrller::getInstance().showFx("FX_CAT_IN_RUBBISH"); });
    click_ = std::make_shared<MouseClick>(this, &LaJiTong::onTap, this);
}

void LaJiTong::onTap(const rt::Point&) {
    // From rest the cat plays once; while it plays a tap changes nothing.
    if (currentFrame() == 1 && totalFrames() > 1) gotoAndPlay(2);
}

}  // namespace ui::aiqinhai
