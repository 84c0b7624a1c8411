/*
 * Moves the view and store layers together from ticker callbacks. A panel move sets the distance
 * left and the direction, lift ticks use it up, and a lift that ends raised hands over to the
 * watch, which waits for the panel to be idle and closes it. The two flags keep each callback
 * registered at most once.
 */
#include "PanelLift.h"

#include "GameApp.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "ui/base/PersonPanel.h"

PanelLift::PanelLift(GameApp& game) : game_(game) {}

void PanelLift::listen(ui::base::PersonPanel& panel) {
    panel.addEventListener(ui::base::PersonPanel::PANEL_MOVE, this, &PanelLift::onPanelMove);
}

void PanelLift::settle() {
    stopWatch();
    stopLift();
    game_.view->setY(0);
    game_.storeLayer->setY(0);
}

void PanelLift::onPanelMove(events::ExEvent& e) {
    const int* dir = e.data<int>();
    if (!dir) {
        ::log(&game_, "PersonPanelMove without its direction; ignored");
        return;
    }
    stopWatch();
    const double target = *dir == 1 ? 0 : LIFT_Y;
    liftRemain_ = target - game_.view->y();
    liftDir_ = *dir > 0 ? 1 : -1;
    // A move during a lift only re-aims it: the running tick reads the new distance and direction.
    if (lifting_) return;
    lifting_ = true;
    core::Ticker::getInstance().addListener(&PanelLift::onLiftTick, this);
}

void PanelLift::onLiftTick(core::TickInfo& info) {
    auto& view = *game_.view;
    const double step = info.dt * LIFT_SPEED * liftDir_;
    // The last step is cut to what is left: at 10 ms a tick, steps of -13.2 take y from 0 to
    // -105.6 in eight ticks, and the ninth adds the remaining -7.4 to reach -113.
    if ((liftDir_ > 0 && step > liftRemain_) || (liftDir_ < 0 && step < liftRemain_)) {
        view.setY(view.y() + liftRemain_);
        liftRemain_ = 0;
        stopLift();
        if (view.y() < LIFTED_BELOW) startWatch();
    } else {
        liftRemain_ -= step;
        view.setY(view.y() + step);
    }
    game_.storeLayer->setY(view.y());
}

void PanelLift::stopLift() {
    if (!lifting_) return;
    lifting_ = false;
    core::Ticker::getInstance().removeListener(&PanelLift::onLiftTick, this);
}

void PanelLift::startWatch() {
    if (watching_) return;
    watching_ = true;
    core::Ticker::getInstance().addListener(&PanelLift::onWatchTick, this);
}

void PanelLift::stopWatch() {
    if (!watching_) return;
    watching_ = false;
    core::Ticker::getInstance().removeListener(&PanelLift::onWatchTick, this);
}

void PanelLift::onWatchTick(core::TickInfo&) {
    auto* panel = game_.personPanel().get();
    if (!panel || !panel->isIdle()) return;
    stopWatch();
    panel->closePanel();
}
