#pragma once
#include "core/TickInfo.h"
#include "rt/core/Object.h"

class GameApp;
namespace events {
class ExEvent;
}
namespace ui::base {
class PersonPanel;
}

// Raises the hall and world layers while the person panel is open and
// lowers them when it closes ("PersonPanelMove"); while the scene is raised
// it closes a panel left idle.
class PanelLift : public rt::Object {
public:
    static constexpr double LIFT_Y = -113;
    static constexpr double LIFT_SPEED = 1.32;  // units per ms
    static constexpr double LIFTED_BELOW = -50;

    explicit PanelLift(GameApp& game);

    // The panel's moves are followed from now on.
    void listen(ui::base::PersonPanel& panel);
    // Ends a lift and the watch and puts both layers back at y 0.
    void settle();

    bool isLifting() const { return lifting_; }
    bool isWatchingPanel() const { return watching_; }

private:
    void onPanelMove(events::ExEvent& e);
    void onLiftTick(core::TickInfo& info);
    void stopLift();
    void startWatch();
    void stopWatch();
    void onWatchTick(core::TickInfo& info);

    GameApp& game_;
    bool lifting_ = false;
    bool watching_ = false;
    double liftRemain_ = 0;
    double liftDir_ = 0;
};
