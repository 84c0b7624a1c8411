#pragma once
#include <optional>

#include "core/TickInfo.h"
#include "rt/core/Geometry.h"
#include "rt/core/Object.h"
#include "rt/events/EventDispatcher.h"

class GameApp;

// Slides the shown scene sideways: a press on the background drags it with
// the finger (a rubber band beyond either end), a release flings it on or
// springs it back inside its ends, and a drag resting near a screen edge
// scrolls it.
class SceneScroller : public rt::Object {
public:
    static constexpr int SLIDE_X = 1;
    static constexpr int SLIDE_Y = 2;
    static constexpr double MAX_SPEED = 4;       // units per ms
    static constexpr double SLIDE_DECAY = 0.95;  // per tick while the finger rests
    static constexpr double FLING_DECAY = 0.8;   // per tick after release
    static constexpr double STOP_SPEED = 0.1;
    static constexpr double RETURN_SECONDS = 0.2;
    static constexpr double EDGE_ZONE = 0.2;  // of the visible width, on either side
    static constexpr double EDGE_SPEED = 2;   // units per ms at the screen edge

    explicit SceneScroller(GameApp& game);

    // Presses on the activity start a slide from now on.
    void listen();

    // Moves the shown scene by d: with the finger's rubber band up to 400
    // beyond its ends, else only inside them.
    void moveScene(double d, bool rubberBand);
    // Puts the shown scene (world and night layer, or every hall floor) at x.
    void setSceneX(double x);
    // Stops the return and a fling, which would move the scene being entered.
    void stopForChange();

    // Edge scrolling while drags are under way: on from the first drag to
    // the last one's end; the pointer's x in the drag layer sets the speed.
    void startEdgeScroll();
    void stopEdgeScroll();
    void edgeScrollTo(double x);

    bool isSliding() const { return isSliding_; }
    double dragAutoSpeed() const { return dragAutoSpeed_; }

private:
    void onPress(rt::Event& e);
    void onSlideMove(rt::Event& e);
    void onSlideRelease(rt::Event& e);
    void onScrollTick(core::TickInfo& info);
    void onEdgeTick(core::TickInfo& info);
    void stopReturn();
    struct Limits {
        double minX = 0, maxX = 0;
    };
    // The shown scene's: the open world's, else the hall's.
    Limits limits() const;

    GameApp& game_;
    bool isSliding_ = false;
    int touchedId = 0;
    rt::Point touchedPt, lastPt;
    double curVal = 0;
    double speed = 0;
    int slideDir = 0;
    struct MoveObj {
        double x = 0;      // target
        double value = 0;  // current
    };
    std::optional<MoveObj> moveObj;
    double dragAutoSpeed_ = 0;
    rt::Weak<rt::EventDispatcher> slideStage_;
};
