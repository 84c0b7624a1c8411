#include "ui/shiwai/KaiMenZhiShi.h"

#include "events/Event.h"

namespace ui::shiwai {

KaiMenZhiShi::KaiMenZhiShi() : NormalSceneItem("ui.shiwai.KaiMenZhiShi") {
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
