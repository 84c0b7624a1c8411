#pragma once
#include <string>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/ISceneItem.h"

namespace ui::base {

// A placed lamp: a tap switches it between frame 1 (off) and frame 2 (lit).
// A lamp named "lamp..." reports the switch with the bubbling "Lamp", so the
// game activity can open or close the night layer's hole of that name.
class BaseLamp : public rt::MovieClip, public ui::ISceneItem {
public:
    static constexpr const char* LAMP = "Lamp";
    static constexpr int FRAME_OFF = 1;
    static constexpr int FRAME_LIT = 2;
    // Unscaled stage pixels: lamps keep the same finger tolerance on any screen.
    static constexpr double TAP_DISTANCE = 30;

    // The base has no art of its own; lamp classes pass their symbol, which names
    // the class in traces too.
    BaseLamp();
    explicit BaseLamp(const std::string& symbolName);

    rt::Rect getPlaceArea() override;

    int touchedId() const { return touchedId_; }
    const rt::Point& touchPt() const { return touchPt_; }

private:
    void init();
    void useHitArea();
    void onPress(rt::Event& e);
    void onRelease(rt::Event& e);
    void onTap();

    int touchedId_ = 0;
    rt::Point touchPt_;
    bool touched_ = false;  // a press on the lamp was remembered
};

}  // namespace ui::base
