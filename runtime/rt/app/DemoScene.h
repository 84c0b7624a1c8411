#pragma once
#include <map>

#include "rt/display/Container.h"

namespace rt {

class Event;
class PointerEvent;

// What the window shows until the game has its own document class: a pale
// background and a few bright rounded toys that each finger (or the mouse)
// can drag.
class DemoScene : public Sprite {
public:
    DemoScene();

private:
    struct Drag {
        DisplayObject* item;
        double dx, dy;  // item position minus pointer position
    };
    void onAdded(Event&);
    void onRemoved(Event&);
    void onResize(Event&);
    void onPress(PointerEvent& e);
    void onMove(PointerEvent& e);
    void onRelease(PointerEvent& e);
    void drawBackground();
    void listenOnStage(bool on);

    bool laidOut_ = false;
    std::map<int, Drag> drags_;  // by pointer id
};

}  // namespace rt
