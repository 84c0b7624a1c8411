/*
 * Turns one fruit at a time into a juice kind. handleDrop raises isWorking, shows the kind, sends
 * the fruit home and subscribes to the ticker; onTick adds up the time, resets the machine and
 * dispatches the result. While isWorking is set, canAcceptItem refuses further fruit, so one run
 * can't overwrite another's kind or time.
 */
#include "ui/supermarket/JuiceMachine.h"

#include <memory>

#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "log.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/InteractiveObj.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace ui::supermarket {

using vo::Constant;

namespace {

struct KindRow {
    int32_t type;
    int kind;
};

// Feeds both the acceptable list and juiceKind(), so a new row here covers both.
constexpr KindRow KINDS[] = {
    {Constant::TYPE_MANGO, 1},  {Constant::TYPE_LEMON, 1}, {Constant::TYPE_APPLE, 3},
    {Constant::TYPE_ORANGE, 4}, {Constant::TYPE_GRAPE, 5}, {Constant::TYPE_STRAWBERRY, 6},
};

constexpr const char* FX_JUICE = "FX_DA_GUO_ZHI";

}  // namespace

int JuiceMachine::juiceKind(int32_t fruit) {
    for (const KindRow& row : KINDS)
        if (row.type == fruit) return row.kind;
    return 0;
}

JuiceMachine::JuiceMachine() : DropContainer("ui.supermarket.JuiceMachine") {
    setClassName("ui.supermarket.JuiceMachine");
    gotoAndStop(1);
    // Neither the juicer nor its parts take presses.
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const KindRow& row : KINDS) acceptableList.push_back(row.type);
}

std::optional<rt::Rect> JuiceMachine::boundsOverride() const {
    // The fixed box, taken into the parent's space.
    return matrix().transformRect(RECT);
}

// Only the fruit's centre must lie in the window. A rectangle at (-40, -20) sized 60 by 40 has its
// centre at (-10, 0) and passes, though it may overlap the edges.
bool JuiceMachine::canAcceptItem(const vo::TouchedPointItem& item) {
    auto* fruit = dynamic_cast<ui::base::InteractiveObj*>(item.view.get());
    if (!fruit || isWorking) return false;
    rt::Rect r = fruit->getValidRect(this);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    return cx > -58 && cx < 30 && cy > -80 && cy < 50;
}

void JuiceMachine::handleDrop(const vo::TouchedPointItem& item) {
    auto fruit = std::dynamic_pointer_cast<ui::base::InteractiveObj>(item.view.lock());
    if (!fruit) return;
    isWorking = true;
    fruitType = juiceKind(fruit->type);
    gotoAndStop(2);
    showKind();
    times = 0;
    fruit->reborn();
    controller::sound::SoundCtrller::getInstance().showFx(FX_JUICE);
    core::Ticker::getInstance().addListener(&JuiceMachine::onTick, this);
}

void JuiceMachine::showKind() {
    auto outer = getChild<rt::MovieClip>("juice");
    auto inner = outer ? outer->getChild<rt::MovieClip>("juice") : nullptr;
    if (!inner) {
        log(this, "art missing: juice.juice");
        return;
    }
    inner->gotoAndStop(fruitType);
}

void JuiceMachine::onTick(core::TickInfo& info) {
    // Ends on the first tick that reaches the limit: steps of 400 ms give 400, 800, 1200, so the
    // third one finishes.
    times += info.dt;
    if (times < WORK_MS) return;
    core::Ticker::getInstance().removeListener(&JuiceMachine::onTick, this);
    isWorking = false;
    gotoAndStop(1);
    controller::sound::SoundCtrller::getInstance().stopFx(FX_JUICE);
    // The state is already reset, so a listener finds the juicer idle; the handle keeps it alive
    // if a listener removes it.
    auto keep = keepAlive();
    dispatchEvent(events::ExEvent(JUICE_READY, fruitType, true));
}

}  // namespace ui::supermarket
