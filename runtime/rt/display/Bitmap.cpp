#include "rt/display/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "rt/core/Trace.h"
#include "rt/render/Renderer.h"

namespace rt {
namespace {

// Largest side and pixel count accepted; beyond this a request is a fault.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = int64_t(64) << 20;

uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((argb >> 16) & 0xFF) << 16 | mul((argb >> 8) & 0xFF) << 8 | mul(argb & 0xFF);
}

cairo_surface_t* wrapPixels(const BitmapData& b) {
    auto* px = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.pixels()));
    return cairo_image_surface_create_for_data(px, CAIRO_FORMAT_ARGB32, b.width(), b.height(), b.width() * 4);
}

}  // namespace

BitmapData::BitmapData(int width, int height, uint32_t argb) : width_(width), height_(height) {
    if (width_ < 1 || height_ < 1 || width_ > kMaxSide || height_ > kMaxSide ||
        int64_t(width_) * height_ > kMaxPixels) {
        trace("[BitmapData] size " + std::to_string(width) + "x" + std::to_string(height) + " out of range; using 1x1");
        width_ = height_ = 1;
    }
    pixels_.assign(size_t(width_) * size_t(height_), premultiply(argb));
}

BitmapData::~BitmapData() = default;

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    uint32_t p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | un((p >> 16) & 0xFF) << 16 | un((p >> 8) & 0xFF) << 8 | un(p & 0xFF);
}

void BitmapData::fill(uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), premultiply(argb));
    touch();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto out = std::make_shared<BitmapData>(width_, height_);
    out->pixels_ = pixels_;
    return out;
}

void BitmapData::copyFrom(const BitmapData& src) {
    if (&src == this) return;
    if (src.width_ != width_ || src.height_ != height_)
        trace("[BitmapData] copy from " + std::to_string(src.width_) + "x" + std::to_string(src.height_) + " into " +
              std::to_string(width_) + "x" + std::to_string(height_) + ": only the overlap is copied");
    int w = std::min(width_, src.width_), h = std::min(height_, src.height_);
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels_[size_t(y) * width_], &src.pixels_[size_t(y) * src.width_], size_t(w) * 4);
    touch();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing) {
    Renderer::shared().renderBranch(source, matrix, *this, smoothing);
}

void BitmapData::touch() {
    ++version_;
    // Bitmaps showing this data must be drawn again.
    DisplayObject::markChanged();
}

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::string& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t status = cairo_surface_status(png);
    if (status != CAIRO_STATUS_SUCCESS) {
        trace("[BitmapData] cannot read PNG \"" + path + "\": " + cairo_status_to_string(status));
        cairo_surface_destroy(png);
        return nullptr;
    }
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || int64_t(w) * h > kMaxPixels) {
        trace("[BitmapData] PNG \"" + path + "\" is too large (" + std::to_string(w) + "x" + std::to_string(h) + ")");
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

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    data_ = std::move(data);
    markChanged();
}

}  // namespace rt
