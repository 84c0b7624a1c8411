/*
 * Cross-fades two stacked views by their alpha values whenever the day/night flag changes. The
 * constructor sets the alphas at once, so the sphinx starts in the right state without a fade. A
 * view missing from the art is logged and then skipped.
 */
#include "ui/aiji/DiaoXiangEyes.h"

#include <utility>

#include "log.h"
#include "rt/anim/Tween.h"
#include "ui/ExplorerWrapper.h"

namespace ui::aiji {

DiaoXiangEyes::DiaoXiangEyes() : NormalSceneItem("ui.aiji.DiaoXiangEyes") {
    dayView_ = getChildByName("dayView");
    nightView_ = getChildByName("nightView");
    if (!dayView_ || !nightView_) log(this, "art missing: dayView or nightView");
    auto& flag = core::DayNightListener::getInstance();
    const bool day = flag.isDay();
    if (dayView_) dayView_->setAlpha(day ? 1 : 0);
    if (nightView_) nightView_->setAlpha(day ? 0 : 1);
    flag.addListener(&DiaoXiangEyes::onDayNight, this);
    click_ = std::make_shared<MouseClick>(this, &DiaoXiangEyes::onTap, this);
}

void DiaoXiangEyes::onDayNight(core::DayNightData&) {
    const bool day = core::DayNightListener::getInstance().isDay();
    // A switch within a fade goes on from the alphas reached.
    for (auto& [view, target] :
         {std::pair{dayView_.get(), day ? 1.0 : 0.0}, std::pair{nightView_.get(), day ? 0.0 : 1.0}}) {
        if (!view) continue;
        // The running fade has to end first, or two tweens would drive the same alpha towards
        // opposite targets.
        rt::Tween::killProperties(view, {"alpha"});
        rt::Tween::to(view, FADE_SECONDS, {{"alpha", target}});
    }
}

void DiaoXiangEyes::onTap(const rt::Point&) {
    // Without an explorer instance the tap has no effect.
    if (auto explorer = ui::ExplorerWrapper::getInstance()) explorer->show();
}

}  // namespace ui::aiji
