/*
 * Holds premultiplied pixel buffers, moves them to and from PNG files through cairo, and ties them
 * to the display objects that show them. Colours come in and go out unpremultiplied, so they are
 * converted at the edges, in the constructor, fill() and getPixel32(). A change ends in touch(),
 * which makes the cached row summary stale and notifies each Bitmap on the data's list. That list
 * holds raw pointers, which Bitmap::show() adds and removes as data is attached, replaced or
 * released.
 */
#include "rt/display/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "rt/core/Trace.h"
#include "rt/render/Renderer.h"

namespace rt {
namespace {

// A short read counts as an error, so a truncated file fails to decode instead of leaving cairo
// with stale bytes.
cairo_status_t readStream(void* closure, unsigned char* data, unsigned int length) {
    return std::fread(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                   : CAIRO_STATUS_READ_ERROR;
}

// Width and height from the IHDR chunk that must open every PNG file.
bool pngHeaderSize(std::FILE* f, int64_t& width, int64_t& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 8 signature bytes, 4 of chunk length, 4 of chunk type, then the width at offset 16 and the
    // height at offset 20.
    unsigned char h[24];
    if (std::fread(h, 1, sizeof h, f) != sizeof h || std::memcmp(h, kSignature, 8) != 0 ||
        std::memcmp(h + 12, "IHDR", 4) != 0)
        return false;
    // Widened to 64 bits so that a huge size stays positive: 0x80000000 becomes 2147483648 and
    // fails the size limit, not a negative int.
    auto be32 = [](const unsigned char* p) {
        return int64_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
    };
    width = be32(h + 16);
    height = be32(h + 20);
    return true;
}

uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Scales by alpha and rounds to nearest. 0x80FF6400 has alpha 128: 255 becomes 32767 / 255 =
    // 128 and 100 becomes 12927 / 255 = 50, giving 0x80803200.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((argb >> 16) & 0xFF) << 16 | mul((argb >> 8) & 0xFF) << 8 | mul(argb & 0xFF);
}

// The surface borrows the pixels without copying them, so it must be destroyed before the
// BitmapData goes. The const_cast is there because cairo takes a mutable pointer; savePng() only
// reads through it.
cairo_surface_t* wrapPixels(const BitmapData& b) {
    auto* px = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.pixels()));
    return cairo_image_surface_create_for_data(px, CAIRO_FORMAT_ARGB32, b.width(), b.height(), b.width() * 4);
}

}  // namespace

BitmapData::BitmapData(int width, int height, uint32_t argb) : width_(width), height_(height) {
    if (!sizeAllowed(width_, height_)) {
        trace("[BitmapData] size " + std::to_string(width) + "x" + std::to_string(height) + " out of range; using 1x1");
        width_ = height_ = 1;
    }
    pixels_ = PixelBuffer(size_t(width_) * size_t(height_));
    // The buffer comes zeroed: pages of a clear bitmap that nothing paints
    // stay untouched.
    if (uint32_t p = premultiply(argb)) std::fill(pixels_.begin(), pixels_.end(), p);
}

BitmapData::~BitmapData() = default;

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    uint32_t p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    // Undoes premultiply() with rounding: at alpha 128 a stored 50 gives 12814 / 128 = 100. Low
    // alpha loses detail, since at alpha 1 a channel of 100 was stored as 0. The cap covers a
    // stored channel larger than its alpha, which would otherwise spill into the next channel.
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | un((p >> 16) & 0xFF) << 16 | un((p >> 8) & 0xFF) << 8 | un(p & 0xFF);
}

void BitmapData::fill(uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), premultiply(argb));
    touch();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // The copy has its own version, starting at 0, and no Bitmap shows it yet.
    auto out = std::make_shared<BitmapData>(width_, height_);
    std::memcpy(out->pixels_.data(), pixels_.data(), pixels_.size() * sizeof(uint32_t));
    return out;
}

void BitmapData::copyFrom(const BitmapData& src) {
    if (&src == this) return;
    if (src.width_ != width_ || src.height_ != height_)
        trace("[BitmapData] copy from " + std::to_string(src.width_) + "x" + std::to_string(src.height_) + " into " +
              std::to_string(width_) + "x" + std::to_string(height_) + ": only the overlap is copied");
    int w = std::min(width_, src.width_), h = std::min(height_, src.height_);
    // Copied row by row because the two strides can differ.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels_[size_t(y) * width_], &src.pixels_[size_t(y) * src.width_], size_t(w) * 4);
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing) {
    Renderer::shared().renderBranch(source, matrix, *this, smoothing);
}

const std::vector<BitmapData::Row>& BitmapData::rows() const {
    // rowsVersion_ starts at the largest uint64_t while version_ starts at 0, so the first call
    // does the scan.
    if (rowsVersion_ == version_) return rows_;
    rows_.resize(size_t(height_));
    for (int y = 0; y < height_; ++y) {
        const uint32_t* p = &pixels_[size_t(y) * size_t(width_)];
        // The AND keeps alpha 0xFF only if every pixel has it; the OR stays zero only if every
        // pixel is zero. A row of 0xFF000000 and 0 ends with all = 0 and any = 0xFF000000, so it
        // is Mixed.
        uint32_t all = 0xFFFFFFFFu, any = 0;
        for (int x = 0; x < width_; ++x) {
            all &= p[x];
            any |= p[x];
        }
        // Premultiplied: a clear pixel is all zero, an opaque one has alpha 255.
        rows_[size_t(y)] = any == 0 ? Row::Clear : (all >> 24) == 0xFF ? Row::Opaque : Row::Mixed;
    }
    rowsVersion_ = version_;
    return rows_;
}

void BitmapData::touch() {
    ++version_;
    // Only the bitmaps showing this data change on the screen; data painted
    // ahead of time shows nowhere yet.
    for (const Bitmap* b : shownBy_) b->aboutToChange();
}

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        trace("[BitmapData] cannot read PNG \"" + path + "\": " + std::strerror(errno));
        return nullptr;
    }
    int64_t hw = 0, hh = 0;
    if (!pngHeaderSize(f, hw, hh)) {
        trace("[BitmapData] cannot read PNG \"" + path + "\": not a PNG file");
        std::fclose(f);
        return nullptr;
    }
    if (!sizeAllowed(hw, hh)) {
        trace("[BitmapData] PNG \"" + path + "\" is too large (" + std::to_string(hw) + "x" + std::to_string(hh) + ")");
        std::fclose(f);
        return nullptr;
    }
    // The header check consumed 24 bytes, and cairo needs the stream from the signature on.
    std::rewind(f);
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(readStream, f);
    std::fclose(f);
    // On failure cairo returns a surface in an error state, not null, so it is still destroyed
    // below.
    cairo_status_t status = cairo_surface_status(png);
    if (status != CAIRO_STATUS_SUCCESS) {
        trace("[BitmapData] cannot read PNG \"" + path + "\": " + cairo_status_to_string(status));
        cairo_surface_destroy(png);
        return nullptr;
    }
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    // Past this test w and h are known to be within the limits, so the constructor cannot fall
    // back to 1x1 and the paint covers the whole image.
    if (w != hw || h != hh) {
        trace("[BitmapData] PNG \"" + path + "\" is not the size its header gives");
        cairo_surface_destroy(png);
        return nullptr;
    }
    auto out = std::make_shared<BitmapData>(w, h);
    // Painting converts any PNG layout (grey, RGB, palette) into ours.
    cairo_surface_t* dst = wrapPixels(*out);
    cairo_t* cr = cairo_create(dst);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Drawing must be flushed before the pixels are read directly. No touch() is needed, as
    // nothing has cached or shown this new data.
    cairo_surface_flush(dst);
    cairo_surface_destroy(dst);
    cairo_surface_destroy(png);
    return out;
}

bool BitmapData::savePng(const std::string& path) const {
    cairo_surface_t* s = wrapPixels(*this);
    cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        trace("[BitmapData] cannot write PNG \"" + path + "\": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {
    show(true);
}

Bitmap::~Bitmap() {
    // Without this, touch() on data that outlives the bitmap would call through a dangling
    // pointer.
    show(false);
}

void Bitmap::show(bool on) {
    if (!data_) return;
    auto& list = data_->shownBy_;
    if (on)
        list.push_back(this);
    else
        std::erase(list, this);
}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    if (data == data_) return;
    // The order matters: the change is announced while the old data is still set, show(false) must
    // act on the old data's list, and show(true) on the new one's.
    aboutToChange();
    show(false);
    data_ = std::move(data);
    show(true);
}

void Bitmap::setSmoothing(bool s) {
    if (s == smoothing_) return;
    aboutToChange();
    smoothing_ = s;
}

}  // namespace rt
