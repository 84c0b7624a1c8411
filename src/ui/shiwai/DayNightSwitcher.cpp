#include "ui/shiwai/DayNightSwitcher.h"

#include "MouseTouch.h"
#include "core/DayNightListener.h"
#include "log.h"
#include "rt/anim/Tween.h"
#include "rt/input/PointerEvent.h"

namespace ui::shiwai {

DayNightSwitcher::DayNightSwitcher() : rt::MovieClip("ui.shiwai.DayNightSwitcher") {
    setClassName("ui.shiwai.DayNightSwitcher");
    auto& flag = core::DayNightListener::getInstance();
    sun_ = getChildByName("sun");
    moon_ = getChildByName("moon");
    if (!sun_ || !moon_) log(this, "no sun or moon art");
    const bool day = flag.isDay();
    if (sun_) sun_->setAlpha(day ? 1 : 0);
    if (moon_) moon_->setAlpha(day ? 0 : 1);
    // The press itself switches, not a tap: a finger that slides off still did it.
    MouseTouch::listen(
        this, rt::PointerEvent::MOUSE_DOWN, [this](rt::Event& e) { onPress(e); }, this);
    flag.addListener(&DayNightSwitcher::onDayNight, this);
}

void DayNightSwitcher::onPress(rt::Event&) {
    core::DayNightListener::getInstance().change();
}

void DayNightSwitcher::onDayNight(core::DayNightData&) {
    const bool day = core::DayNightListener::getInstance().isDay();
    // A switch back within the fade goes on from the alpha reached.
    for (auto& [view, target] : {std::pair{sun_.get(), day ? 1.0 : 0.0}, std::pair{moon_.get(), day ? 0.0 : 1.0}}) {
        if (!view) continue;
        rt::Tween::killProperties(view, {"alpha"});
        rt::Tween::to(view, FADE_SECONDS, {{"alpha", target}});
    }
}

}  // namespace ui::shiwai
