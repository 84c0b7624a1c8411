#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Bitmap.h"
#include "rt/display/Damage.h"

namespace rt {

class DisplayObject;
class Stage;

// Draws the display tree with cairo into bitmap data.
//
// A PNG of the screen is two calls (the headless `shot FILE.png` step):
//     BitmapData shot(stage.stageWidth(), stage.stageHeight());
//     Renderer::shared().renderStage(stage, shot);
//     shot.savePng("FILE.png");
// writeStagePng() does exactly that.
//
// Vector content is rasterised once per (content, 2x2 transform, sub-pixel
// offset) and kept in a byte-bounded LRU cache; a shape seen for the first
// time under a transform is drawn directly, or, on the screen while its
// scale or rotation keeps changing, from a raster at a nearby scale turned
// into place (MotionRaster.h); on the screen, costly pieces make their rasters
// within a share of pixels a frame and are drawn meanwhile from the raster
// they were last drawn from, turned and scaled into place, and costly content
// larger than one raster is kept as tiles once it holds still. What is
// drawn through a pure translation lands on whole device pixels (bitmaps and
// vector content alike, so a fling's fractional scroll costs plain copies);
// vector content under any other transform snaps to half a pixel, cached or
// not, so both paths give the same pixels.
// On the window's picture, content marked as scrolling (Scrolling.h) lands
// on whole pixels as a whole, so all of it slides alike.
// A bitmap on whole pixels is painted in bands of rows: clear rows are left
// out, opaque rows copied, and on the screen the rows that a later opaque
// bitmap covers are not painted at all. A branch marked cacheAsBitmap keeps
// the rasters of its latest pose only.
//
// Large targets are drawn in bands on helper threads: one pass on the calling
// thread updates the caches and text layouts, then every band draws with
// read-only access. Nothing else runs on those threads, and every call
// returns with the drawing finished.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // What a drawing of the stage is for. The window's picture is drawn frame
    // after frame: there, vector content whose scale or rotation keeps
    // changing is drawn from a raster at a nearby scale, and drawn exactly
    // again in the next frame once it holds still (the renderer marks it
    // changed for that). Any other picture (a PNG, a comparison) is exact.
    enum class Drawing { Picture, Screen };

    // Clears the target to opaque white, then draws the stage.
    void renderStage(const Stage& stage, BitmapData& target, Drawing use = Drawing::Picture);
    // As renderStage, inside the rectangles only (stage pixels): the rest of
    // the target keeps what it holds, which must be this stage drawn before.
    void renderStageRects(const Stage& stage, BitmapData& target, const std::vector<PixelRect>& rects,
                          Drawing use = Drawing::Picture);
    // As renderStage, but only when something visible changed since the last
    // call with this target; returns whether it drew.
    bool renderStageIfChanged(const Stage& stage, BitmapData& target);
    // Draws a branch in its own coordinates through the matrix, over what the
    // target holds (BitmapData::draw uses this).
    void renderBranch(const DisplayObject& source, const Matrix& matrix, BitmapData& target, bool smoothing);
    // As renderBranch (smoothed), for a branch that shares nothing with the
    // display tree and holds no masks (rt/display/DrawingCopy.h), into a
    // target nothing shows: it reads and writes only this renderer, the
    // branch and the target, so a renderer of its own may do it on another
    // thread. Its traces go where that thread's go (rt::TraceCapture).
    void paintDetached(const DisplayObject& source, const Matrix& matrix, BitmapData& target);

    // Draws nothing: updates the caches as drawing the object (its visibility,
    // alpha and children included) under its parent's transform to stage
    // pixels would, wherever that puts it. What it shows counts as seen
    // there, so an object prepared twice has its pictures rasterised, and the
    // screen finds them when the object comes into view under the same
    // transform give or take whole pixels of translation.
    void prepareObject(const DisplayObject& object, const Matrix& parent);

    // As prepareObject, within the rectangle (stage pixels) only, and
    // costly content larger than one picture that shows there has the tiles
    // the window draws it from made now, as if it had held still, until
    // their pixels spend `pixels` (what is left is written back): a large
    // piece of a scene about to be shown is drawn from tiles in its first
    // frame. True when none of those tiles is left to make.
    bool prepareTiles(const DisplayObject& object, const Matrix& parent, const PixelRect& within, int64_t& pixels);

    // Draws nothing: makes up to maxTiles of the tiles that a layer group cut
    // by its children (a night veil with its light holes) is drawn from
    // within the rectangle (stage pixels), as if it were shown: a night layer
    // hidden by day gets its picture ready for the switch. The layer stands
    // under its parent's transform to stage pixels. Returns true when every
    // tile is made, false while some are left or when the layer is not of
    // that kind.
    bool prepareLayer(const DisplayObject& layer, const Matrix& parent, const PixelRect& within, int maxTiles);

    // Renders the stage into a fresh bitmap of the stage's size and writes it.
    static bool writeStagePng(const Stage& stage, const std::string& path);

    // Large targets may be drawn in horizontal bands on up to this many threads
    // (default 1: the calling thread only). Banding is faster but relies on
    // cairo, pango and fontconfig being safe across threads, which is not
    // proven; the pixels agree within rounding either way.
    void setMaxThreads(int n);

    // Raster cache controls (tests compare cached and uncached output).
    void setCaching(bool on);
    void setCacheBudget(size_t bytes);
    void clearCache();
    // Lets go of the raster cache's least recently used pictures down to
    // this many bytes (freeing them all at once can cost a frame).
    void trimCache(size_t keepBytes);
    struct Stats {
        uint64_t rasterised = 0;  // vector content rasterised into the cache
        uint64_t rasterisedPixels = 0;  // ... and the pixels of those rasters
        uint64_t cacheHits = 0;   // pieces served from the cache
        uint64_t direct = 0;      // pieces drawn straight to the target
        uint64_t resampled = 0;   // pieces drawn from a raster at a nearby scale
        uint64_t deferred = 0;    // rasters of moving content left for a later frame's share
        uint64_t shifted = 0;     // pieces carried along drawn from their raster at another sub-pixel offset
        size_t cacheBytes = 0;
    };
    Stats stats() const;

    // One renderer serves the program; symbol caches live in it.
    static Renderer& shared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
