#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/PixelBuffer.h"

namespace rt {

// Pixels: premultiplied ARGB32, row-major, stride = width * 4 (cairo's
// CAIRO_FORMAT_ARGB32 layout).
class Bitmap;

class BitmapData {
public:
    // Filled with a colour given as 0xAARRGGBB (unpremultiplied).
    BitmapData(int width, int height, uint32_t argb = 0x00000000);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, double(width_), double(height_)}; }
    uint32_t* pixels() { return pixels_.data(); }
    const uint32_t* pixels() const { return pixels_.data(); }
    // 0xAARRGGBB, unpremultiplied; 0 outside.
    uint32_t getPixel32(int x, int y) const;
    void fill(uint32_t argb);
    std::shared_ptr<BitmapData> clone() const;
    void copyFrom(const BitmapData& src);

    // Renders source in its own coordinates (its own transform, alpha,
    // visibility, scroll rectangle, mask and blend mode ignored) through the
    // matrix, over what is already here.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, bool smoothing = false);

    // Bumps when the pixels change (renderers key caches on it); the
    // bitmaps showing this data are drawn again.
    uint64_t version() const { return version_; }
    void touch();

    // What each row holds: nothing but transparent pixels, nothing but
    // opaque ones, or a mix. Worked out on first use after a change (one
    // pass over the pixels); rowsIfKnown() only looks (null when stale).
    enum class Row : uint8_t { Clear, Mixed, Opaque };
    const std::vector<Row>& rows() const;
    const std::vector<Row>* rowsIfKnown() const { return rowsVersion_ == version_ ? &rows_ : nullptr; }

    // Largest side and pixel count a bitmap may have.
    static constexpr int kMaxSide = 16384;
    static constexpr int64_t kMaxPixels = int64_t(64) << 20;
    static bool sizeAllowed(int64_t width, int64_t height) {
        return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }

    // Reads a PNG file; null (with a trace) when unreadable. The size in its
    // header is checked before anything is decoded.
    static std::shared_ptr<BitmapData> loadPng(const std::string& path);
    bool savePng(const std::string& path) const;

private:
    friend class Bitmap;
    int width_, height_;
    PixelBuffer pixels_;
    uint64_t version_ = 0;
    mutable std::vector<Row> rows_;
    mutable uint64_t rowsVersion_ = ~uint64_t(0);
    // The bitmaps that show this data (they hold it, so they go first).
    std::vector<const Bitmap*> shownBy_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

// Shows bitmap data at its position; hit by its rectangle, never a target.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);
    ~Bitmap() override;
    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s);
    Rect ownContentBounds() const override { return data_ ? data_->rect() : Rect{}; }
    bool hitOwnContent(const Point& p) const override { return data_ && data_->rect().contains(p); }

private:
    void show(bool on);
    BitmapDataPtr data_;
    bool smoothing_;
};

}  // namespace rt
