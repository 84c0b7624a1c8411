#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/DayNightData.h"
#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"

namespace rt {
class Shape;
}

namespace ui::base {

// The night layer over a scene: a 30 % black veil the size of the screen,
// with light holes cut into it by its other children. Shown only at night.
// Holes named "lamp..." belong to the lamp of that name and start closed.
class DarkLayer : public rt::MovieClip {
public:
    static constexpr double VEIL_ALPHA = 0.3;
    static constexpr double VEIL_HEIGHT = 1080;
    static constexpr double MARGIN = 400;  // the floors' left margin
    // By day, once the layer has held its place on the screen for this many
    // frames (a second: not at every pause of a scroll, whose pictures would
    // push each other out of the cache), the veil's picture over the screen
    // is made ahead, this many tiles a frame (a tile with a light hole in it
    // costs some milliseconds: more would show in a frame of dolls dragged),
    // over at most PREPARE_FRAMES frames, so that the switch to night finds
    // it made.
    static constexpr int STILL_FRAMES = 24;
    static constexpr int PREPARE_TILES = 1;
    static constexpr int PREPARE_FRAMES = 24;

    // The base has no art of its own; scene layers pass their symbol, which names
    // the class in traces too.
    DarkLayer();
    explicit DarkLayer(const std::string& symbolName);

    virtual void onStart() {}
    // Redraws the veil for the current screen (after a resize).
    void updateView();
    void layout(const std::any& = {}) {}
    // Keeps the veil over the screen after the layer moved.
    void update();

    // Opens or closes the named hole; a name the layer lacks is traced and
    // changes nothing. Returns whether the hole exists.
    bool showHole(const std::string& name, bool visible);

    const std::shared_ptr<rt::Shape>& nightShape() const { return nightShape_; }
    bool dirty() const { return dirty_; }

private:
    void init();
    void onAdded(rt::Event&);
    void setUp();
    void drawVeil();
    void placeVeil();
    void onDayNight(core::DayNightData& data);
    void onFrame(rt::Event&);
    // Its picture is to be made again (a hole shown or hidden, a resize, a switch).
    void prepareAgain() { prepareFrames_ = 0; }

    std::shared_ptr<rt::Shape> nightShape_;
    bool dirty_ = false;
    bool setUpDone_ = false;
    rt::Matrix heldAt_;     // the layer's transform to the stage in the last frame
    int stillFrames_ = 0;   // frames it has held it
    int prepareFrames_ = 0;  // frames spent making its picture there; PREPARE_FRAMES: done
};

}  // namespace ui::base
