/*
 * Turns a closed coconut into an opened one by timing a press and measuring how far it moved.
 * SELECTED stores the time and the stage point, HANDLED compares against both, and open() switches
 * the frame that canEat() looks at.
 */
#include "ui/shiwai/YeZi.h"

#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/time/Clock.h"

namespace ui::shiwai {

YeZi::YeZi() : FoodItem("ui.shiwai.YeZi") {
    setClassName("ui.shiwai.YeZi");
    gotoAndStop(1);
}

void YeZi::doAction(const vo::ItemAction& action) {
    FoodItem::doAction(action);
    if (currentFrame() != 1) return;
    auto* from = parent();
    if (action.type == vo::ItemAction::SELECTED) {
        pressStamp = rt::nowMs();
        // Kept in stage coordinates, so the distance still holds if the parent changes or scrolls
        // during the drag.
        pressPt = from ? from->localToGlobal({x(), y()}) : rt::Point{x(), y()};
    } else if (action.type == vo::ItemAction::HANDLED) {
        // Without the lift a drag gives an item.
        rt::Point local{x(), y() - controller::ScreenSolution::getInstance().dragOffsetY};
        rt::Point now = from ? from->localToGlobal(local) : local;
        // Both limits are exclusive: 150 ms and 20 pixels opens it, exactly 200 ms does not.
        if (rt::nowMs() - pressStamp < OPEN_MS && rt::Point::distance(now, pressPt) < OPEN_DISTANCE) open();
    }
}

void YeZi::open() {
    controller::sound::SoundCtrller::getInstance().showFx("FX_DO_UNPACK");
    gotoAndStop(2);
    if (auto puff = playPackAni()) curAni = puff;
}

void YeZi::reborn() {
    // Never comes back; one already off the tree is only stopped.
    if (parent()) {
        removeForGood();
    } else {
        auto keep = keepAlive();
        stopActivity();
    }
}

}  // namespace ui::shiwai
