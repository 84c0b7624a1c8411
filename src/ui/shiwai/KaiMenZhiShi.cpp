#include "ui/shiwai/KaiMenZhiShi.h"

#include "rt/events/Event.h"

namespace ui::shiwai {

KaiMenZhiShi::KaiMenZhiShi() : NormalSceneItem("ui.shiwai.KaiMenZhiShi") {
    // It lies over the door's foot and reacts to nothing: presses go through
    // to the door (or the floor) behind it.
    setMouseEnabled(false);
    setMouseChildren(false);
    stop();
    listen(
        rt::Event::ADDED_TO_STAGE,
        [this](rt::Event& e) {
            if (e.target() == this) play();
        },
        this);
    listen(
        rt::Event::REMOVED_FROM_STAGE,
        [this](rt::Event& e) {
            if (e.target() == this) stop();
        },
        this);
}

rt::Rect KaiMenZhiShi::getPlaceArea() {
    return {-146, -174, 297, 230};
}

}  // namespace ui::shiwai
