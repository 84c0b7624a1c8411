/*
 * Shows a stream's pictures as a bitmap of fixed size, with sides of at least 1; a picture of
 * another size changes nothing.
 */
#include "rt/video/VideoSurface.h"

#include <algorithm>

namespace rt {

Video::Video(int width, int height)
    : Bitmap(nullptr, true), width_(std::clamp(width, 1, BitmapData::kMaxSide)),
      height_(std::clamp(height, 1, BitmapData::kMaxSide)) {
}

void Video::present(BitmapDataPtr picture) {
    if (!picture || picture->width() != width_ || picture->height() != height_) return;
    setBitmapData(std::move(picture));
}

}  // namespace rt
