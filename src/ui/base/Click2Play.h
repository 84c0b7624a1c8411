#pragma once
#include <optional>
#include <string>

#include "rt/core/Geometry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/ISceneItem.h"

namespace ui::base {

// A decoration that reacts to a tap: a release on it by the pointer that
// pressed it, less than 30 unscaled stage pixels from the press, without any
// time limit. The base steps from frame 1 to frame 2; what frame 2 shows
// (typically a one-shot clip) brings it back to frame 1.
class Click2Play : public rt::MovieClip, public ui::ISceneItem {
public:
    // Unscaled stage pixels: the same finger tolerance on any screen.
    static constexpr double TAP_DISTANCE = 30;

    Click2Play();

    rt::Rect getPlaceArea() override;

    int touchedId = 0;
    // The press's stage point; none once a tap was handled.
    std::optional<rt::Point> touchPt;

protected:
    // Subclasses pass the symbol of their own dotted name.
    explicit Click2Play(const std::string& symbolName);

    virtual void onDown(rt::Event& e);
    virtual void onStop(rt::Event& e);
    // The tap reaction, after "FX_CLICK".
    virtual void handleClick();

private:
    void init();
};

}  // namespace ui::base
