#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/DayNightData.h"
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

    std::shared_ptr<rt::Shape> nightShape_;
    bool dirty_ = false;
    bool setUpDone_ = false;
};

}  // namespace ui::base
