#pragma once
#include <algorithm>
#include <cstdlib>

#include "rt/display/Bitmap.h"

namespace rt_test {

// How far two pictures of one size differ, channel by channel.
struct PixelDifference {
    int worst = 0;
    double mean = 0;  // per channel over the picture
};

inline PixelDifference pixelDifference(const rt::BitmapData& a, const rt::BitmapData& b) {
    PixelDifference d;
    long total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24}) {
                int v = std::abs(int((a.getPixel32(x, y) >> shift) & 0xFF) - int((b.getPixel32(x, y) >> shift) & 0xFF));
                d.worst = std::max(d.worst, v);
                total += v;
            }
    d.mean = double(total) / (4.0 * a.width() * a.height());
    return d;
}

inline int worstDifference(const rt::BitmapData& a, const rt::BitmapData& b) {
    return pixelDifference(a, b).worst;
}

}  // namespace rt_test
