#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

#include "rt/core/Geometry.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Damage.h"

namespace rt {

// Bitmaps drawn smoothed and scaled well down into bitmap data, as a small
// live picture of part of a scene draws the scene's strips: the smoothing
// filter reads dozens of source pixels for every pixel it writes. The
// filtered picture of each bitmap is kept per (pixels, version, transform
// up to whole device pixels), so drawing it again costs a copy of its few
// pixels. A kept picture is the bitmap drawn straight onto a clear surface,
// so painting it over a target gives the pixels drawing straight gives,
// within a level (the filter's steps along a row round from where the row
// starts, and an alpha below 1 rounds twice).
class ScaledBitmaps {
public:
    // Pictures may hold this many bytes in all, least recently used out first.
    static constexpr size_t kDefaultBudget = size_t(4) << 20;
    // Only drawings that shrink the area at least this much, into pictures
    // of at most kMaxPixels, are kept.
    static constexpr double kMaxAreaScale = 0.25;
    static constexpr int64_t kMaxPixels = 256 * 256;

    explicit ScaledBitmaps(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}
    ~ScaledBitmaps();
    ScaledBitmaps(const ScaledBitmaps&) = delete;
    ScaledBitmaps& operator=(const ScaledBitmaps&) = delete;

    // Paints data through the device matrix at alpha over what cr holds,
    // smoothed, inside `area` (device pixels, within cr's clip), from its kept
    // picture, made now when there is none or it lacks part of the area. A
    // picture holds only the part of the bitmap that shows in the areas asked
    // for. False, with nothing painted, when this drawing is not one to keep:
    // the caller draws it as usual.
    bool paint(const BitmapDataPtr& data, const Matrix& m, double alpha, const PixelRect& area, cairo_t* cr);

    void clear();
    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }
    // Pictures made so far.
    uint64_t made() const { return made_; }

private:
    struct Entry {
        const BitmapData* data = nullptr;
        std::weak_ptr<BitmapData> owner;  // a reused address is not the same pixels
        uint64_t version = 0;
        // The 2x2 part, and the translation from the whole-pixel origin of
        // the bitmap's box.
        double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0;
        PixelRect part;  // what the picture holds, from that origin
        cairo_surface_t* surface = nullptr;
        size_t bytes = 0;
    };
    void drop(std::list<Entry>::iterator it);

    std::list<Entry> entries_;  // most recently used first
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t made_ = 0;
};

}  // namespace rt
