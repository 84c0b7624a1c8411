/*
 * Brings the kept screen bitmap in line with the stage and reports what was drawn: nothing, the
 * damaged rectangles, or the whole screen. For a whole screen the slide gets the first try where
 * allowed, and a full render follows if it declines.
 */
#include "rt/frame/ScreenUpdate.h"

#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/render/ScreenSlide.h"

namespace rt {

ScreenUpdate::ScreenUpdate() : ScreenUpdate(Renderer::shared()) {}
ScreenUpdate::ScreenUpdate(Renderer& renderer) : renderer_(renderer), slide_(std::make_unique<ScreenSlide>(renderer)) {}
ScreenUpdate::~ScreenUpdate() = default;

ScreenUpdate::Result ScreenUpdate::update(const Stage& stage, bool whole) {
    const int w = stage.stageWidth(), h = stage.stageHeight();
    damage::Region region = damage::take(stage);
    slide_->collect();
    // A new bitmap holds no earlier picture to patch, so the whole stage must be drawn.
    if (!screen_ || screen_->width() != w || screen_->height() != h) {
        screen_ = std::make_unique<BitmapData>(w, h);
        whole = true;
    }
    Result out;
    if (region.empty() && !whole) return out;
    out.drawn = true;
    if (whole || region.whole || !partial_) {
        out.whole = true;
        // Scrolling content slid: its pixels move, and the rest is drawn.
        if (whole || !partial_ || !slide_->draw(stage, *screen_)) {
            renderer_.renderStage(stage, *screen_, Renderer::Drawing::Screen);
            slide_->drawnElsewhere(stage, true);
        }
    } else {
        // Moved into the result first and rendered from there, so the caller gets the very list
        // that was drawn.
        out.rects = std::move(region.rects);
        renderer_.renderStageRects(stage, *screen_, out.rects, Renderer::Drawing::Screen);
        slide_->drawnElsewhere(stage, false);
    }
    return out;
}

}  // namespace rt
