#pragma once
#include <memory>
#include <vector>

#include "rt/display/Damage.h"

namespace rt {

class BitmapData;
class Renderer;
class ScreenSlide;
class Stage;

// Keeps a picture of the stage up to date for a window: draws nothing when
// nothing changed, only the changed rectangles when few changed, else the
// whole stage; when content marked as scrolling only slid, its pixels are
// moved along and the rest drawn (ScreenSlide.h). The window then presents
// what update() reports as drawn.
class ScreenUpdate {
public:
    // Draws with the program's renderer unless given another.
    ScreenUpdate();
    explicit ScreenUpdate(Renderer& renderer);
    ~ScreenUpdate();

    struct Result {
        bool drawn = false;
        bool whole = false;            // the whole screen was drawn
        std::vector<PixelRect> rects;  // else the rectangles drawn
    };
    // Draws what changed since the last update (everything when asked, or
    // when the stage's size changed).
    Result update(const Stage& stage, bool whole = false);
    // Off: every change draws the whole screen, no pixels moved (to compare
    // the costs).
    void setPartial(bool on) { partial_ = on; }
    const BitmapData* screen() const { return screen_.get(); }
    const ScreenSlide& slide() const { return *slide_; }

private:
    Renderer& renderer_;
    std::unique_ptr<BitmapData> screen_;
    std::unique_ptr<ScreenSlide> slide_;
    bool partial_ = true;
};

}  // namespace rt
