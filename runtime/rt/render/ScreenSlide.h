#pragma once
#include <cstdint>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/Damage.h"
#include "rt/display/Scrolling.h"

namespace rt {

class BitmapData;
class DisplayObject;
class Renderer;
class Stage;

// Draws a window frame in which content marked as scrolling (a floor and
// its night veil, scrolling::mark) only slid by whole pixels: the screen's
// pixels are moved along, and only the band uncovered, the content's own
// changes and what stands still over or beside it are drawn again. The
// containers on the way from the stage to the marked content must draw
// nothing of their own; anything else is drawn where it stands.
class ScreenSlide {
public:
    explicit ScreenSlide(Renderer& renderer);
    ~ScreenSlide();
    ScreenSlide(const ScreenSlide&) = delete;
    ScreenSlide& operator=(const ScreenSlide&) = delete;

    // Takes what changed under marked content since the last call; called
    // once per screen update, drawn or not.
    void collect();
    // Draws the stage into screen, which holds the stage as it was last
    // drawn, by sliding its pixels. Returns false, having drawn nothing,
    // when the stage cannot be drawn that way this time.
    bool draw(const Stage& stage, BitmapData& screen);
    // The screen was drawn some other way (whole, or in part): notes where
    // things stand now.
    void drawnElsewhere(const Stage& stage, bool whole);

    struct Counts {
        uint64_t slid = 0;         // frames drawn by sliding the screen
        uint64_t drawnPixels = 0;  // pixels drawn again in those frames
    };
    const Counts& counts() const { return counts_; }

private:
    struct Placed {
        const DisplayObject* object = nullptr;
        Matrix device;  // as drawn, translation on whole pixels
        double alpha = 1;
        int blend = 0;
        const void* mask = nullptr;
        bool cached = false;
        bool clipped = false;
        Rect clip;
    };
    struct Layout {
        bool ok = false;
        std::vector<Placed> sliding;   // in paint order
        std::vector<PixelRect> still;  // where the rest draws, when asked
    };
    Layout layout(const Stage& stage, bool withStill) const;

    Renderer& renderer_;
    Layout last_;  // as the screen shows it
    std::vector<scrolling::Changes::Box> changes_;
    std::vector<scrolling::Changes::Cover> covers_;
    std::vector<PixelRect> stillChanges_;
    bool everything_ = true;
    bool armed_ = false;  // the next frame may slide: changes elsewhere are collected
    Counts counts_;
};

// Moves the pixels of the bitmap by (dx, dy); what is uncovered keeps stale
// pixels.
void slidePixels(BitmapData& data, int dx, int dy);

}  // namespace rt
