#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "vo/DisableArea.h"
#include "vo/SceneItemInfo.h"

namespace rt {
class Event;
}
namespace vo {
struct TouchedPointItem;
}
namespace events {
class DragEvent;
}
namespace ui::base {
class IDropHandler;
class InteractiveObj;
}  // namespace ui::base

namespace testbed {

class TestItem;
class TestTarget;

// A stand-in for a scrolling floor and the game activity's drag routing, for
// proving items and drop targets: one 1920 x 1080 screen with a wall, a
// ground band, a few toys and two trays. Drags are lifted into the drag
// layer, follow their pointer, and on release go to the drop search over the
// records (newest first), else onto the ground at the release point.
class TestFloor : public rt::MovieClip {
public:
    static constexpr double WIDTH = 1920;
    static constexpr double HEIGHT = 1080;
    static constexpr double GROUND_TOP = 640;  // feet above it are set down onto it

    TestFloor();

    std::shared_ptr<rt::Sprite> itemsLayer;
    std::shared_ptr<rt::Sprite> dragLayer;
    std::vector<vo::SceneItemInfo::Ptr> sceneItems;
    std::vector<std::shared_ptr<vo::TouchedPointItem>> dragedArr;
    // A pond on the ground: items let go with their feet in it are pushed out below it.
    vo::DisableArea pond;

    // Builds the scene and the services the items use; runs once, when the
    // floor first reaches the stage (or at once in tests).
    void setUp();

    // Records a placed view at a point of the items layer (appended: asked first).
    void putItem(ui::base::InteractiveObj* item, const rt::Point& pt);
    void removeItem(rt::DisplayObject* item);
    // The drop search; false when no target took the item.
    bool canHandleDrop(const vo::TouchedPointItem& item, ui::base::IDropHandler* lastHandler = nullptr);
    // The drop search, and the ground when nothing takes the item.
    void handleDrop(const vo::TouchedPointItem& item, ui::base::IDropHandler* lastHandler = nullptr);

private:
    void onAdded(rt::Event&);
    void place(const std::shared_ptr<rt::DisplayObject>& view, double x, double y, const std::string& name);
    void onDragStart(events::DragEvent& e);
    void onDragDrop(events::DragEvent& e);
    void onMove(rt::Event& e);
    void onRelease(rt::Event& e);
    void endDragMode();
    void putOnGround(ui::base::InteractiveObj& item);

    bool setUpDone_ = false;
    bool dragMode_ = false;
};

}  // namespace testbed
