#pragma once
#include <memory>
#include <vector>

#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"
#include "rt/events/EventDispatcher.h"
#include "vo/TouchedPointItem.h"

class GameApp;
namespace events {
class DragEvent;
}

// Runs every drag of the game, one per pointer: lifts the item into the
// drag layer, moves it with its own pointer while the shown floor lets
// nearby items react, and on release offers it to the person panel, else to
// the floor's drop search.
class DragRouter : public rt::Object {
public:
    explicit DragRouter(GameApp& game);

    // "drag_start" and "drag_drop" on the activity are routed from now on.
    void listen();
    // Forgets every record without releasing it (the activity's set-up).
    void reset() { dragedArr_.clear(); }
    // Releases every drag under way as if its pointer had been lifted.
    void releaseAllDrag();

    // The drags under way, in the order they started.
    const std::vector<std::shared_ptr<vo::TouchedPointItem>>& dragedArr() const { return dragedArr_; }

private:
    void onDragStart(events::DragEvent& e);
    void onDragDrop(events::DragEvent& e);
    void onDragMove(rt::Event& e);
    void onDragRelease(rt::Event& e);
    void release(int id);
    // The person panel is offered every dropped person first.
    bool handlePerson(const rt::DisplayObjectPtr& item);
    void removeDrag(const std::shared_ptr<vo::TouchedPointItem>& record);
    void endDragMode();

    GameApp& game_;
    std::vector<std::shared_ptr<vo::TouchedPointItem>> dragedArr_;
    bool dragMode_ = false;
    rt::Weak<rt::EventDispatcher> dragStage_;
};
