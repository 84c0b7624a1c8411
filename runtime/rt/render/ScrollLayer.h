#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/Damage.h"
#include "rt/display/Scrolling.h"

namespace rt {

class BitmapData;
class DisplayObject;
class Renderer;
class Stage;

// The window's picture of what is painted up to scrolling content (marked
// with scrolling::mark, a floor over the white ground), kept between frames.
// When that content only slid by whole pixels, the kept pixels are moved and
// only the band uncovered and the content's own changes are drawn into it;
// the screen is then one copy of the layer with the rest of the stage drawn
// over it. Everything painted before the content must be plain containers
// (or other marked content), or the stage is drawn as usual.
class ScrollLayer {
public:
    explicit ScrollLayer(Renderer& renderer);
    ~ScrollLayer();

    // Takes what changed under marked content since the last call; called
    // once per screen update, drawn or not.
    void collect();
    // Draws the whole stage into screen through the layer. Returns false,
    // having drawn nothing and let go of the layer, when the stage is not
    // made that way.
    bool draw(const Stage& stage, BitmapData& screen);
    // A screen update that did not draw through the layer: after a while of
    // these the layer's pixels are let go.
    void idle();
    bool holdsPixels() const { return layer_ != nullptr; }

    // Screen updates without the layer before its pixels are let go.
    static constexpr int kIdleUpdates = 72;

    struct Counts {
        uint64_t frames = 0;        // frames drawn through the layer
        uint64_t slid = 0;          // of them, frames whose pixels were moved
        uint64_t drawnPixels = 0;   // pixels drawn into the layer
    };
    const Counts& counts() const { return counts_; }

private:
    struct Placed {
        const DisplayObject* object = nullptr;
        Matrix device;  // its drawn transform, translation on whole pixels
        double alpha = 1;
        int blend = 0;
        const void* mask = nullptr;
        bool cached = false;
        bool clipped = false;
        Rect clip;
    };
    bool findLayer(const Stage& stage, const DisplayObject*& last, std::vector<Placed>& placed) const;
    std::vector<PixelRect> changedRects(const std::vector<Placed>& placed, int w, int h) const;

    Renderer& renderer_;
    std::unique_ptr<BitmapData> layer_;
    std::vector<Placed> placed_;  // what the layer shows, as it was drawn
    std::vector<scrolling::Changes::Box> pending_;
    bool stale_ = true;
    int idle_ = 0;
    Counts counts_;
};

// Moves the pixels of the bitmap by (dx, dy); what is uncovered keeps stale
// pixels.
void slidePixels(BitmapData& data, int dx, int dy);

}  // namespace rt
