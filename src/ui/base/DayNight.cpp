/*
 * Stacks a night picture over a day picture and changes only the night one's alpha. The
 * constructor sets that alpha at once, with no fade, then subscribes, and a later change of the
 * flag tweens it to 0 by day or 1 by night.
 */
#include "ui/base/DayNight.h"

#include "core/DayNightListener.h"
#include "rt/anim/Tween.h"

namespace ui::base {

DayNight::DayNight(rt::DisplayObjectPtr day, rt::DisplayObjectPtr night)
    : day_(std::move(day)), night_(std::move(night)) {
    setClassName("ui.base.DayNight");
    auto& flag = core::DayNightListener::getInstance();
    if (day_) addChild(day_);
    if (night_) {
        addChild(night_);
        night_->setAlpha(flag.isDay() ? 0 : 1);
    }
    flag.addListener(&DayNight::onDayNight, this);
}

void DayNight::onDayNight(core::DayNightData&) {
    // Without a night picture there is nothing to fade.
    if (!night_) return;
    // A switch back within the fade goes on from the alpha reached.
    rt::Tween::killProperties(night_.get(), {"alpha"});
    double target = core::DayNightListener::getInstance().isDay() ? 0 : 1;
    rt::Tween::to(night_.get(), FADE_SECONDS, {{"alpha", target}});
}

}  // namespace ui::base
