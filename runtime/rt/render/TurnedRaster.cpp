/*
 * Paints one ARGB32 image surface into another through an invertible matrix, writing the target's
 * pixels directly with bilinear sampling. paintTurnedRaster first checks the operator, surfaces
 * and clip, and returns false with nothing painted when it cannot handle them, so the caller can
 * draw another way. Otherwise it cuts each clip rectangle to what the raster can reach and gives
 * it to paintRect, which maps each row into the source and steps along it in 16.16 fixed point.
 * Pixels stay premultiplied throughout, which the blending arithmetic relies on.
 */
#include "rt/render/TurnedRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {
namespace {

struct Source {
    const uint32_t* px = nullptr;
    int w = 0, h = 0;
    size_t stride = 0;  // in pixels
};

// Clear outside the raster, as cairo's sources without extend are.
inline uint32_t texel(const Source& s, int x, int y) {
    // As unsigned, a negative coordinate becomes huge, so one comparison checks both ends.
    return unsigned(x) < unsigned(s.w) && unsigned(y) < unsigned(s.h) ? s.px[size_t(y) * s.stride + size_t(x)] : 0;
}

// B and R, G and A of a pixel as 16-bit lanes of one word.
inline uint64_t spread(uint32_t p) {
    // From the lowest lane up the order is B, R, G, A, with 8 spare bits above each channel for
    // the weighting.
    return uint64_t(p & 0x00FF00FFu) | (uint64_t((p >> 8) & 0x00FF00FFu) << 32);
}

// Premultiplied pixels weighted by 1/128ths along each axis (7 bits, as
// pixman weighs them).
inline uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t fx, uint32_t fy) {
    // Down the columns: every lane stays below 255 * 128.
    const uint64_t left = spread(tl) * (128 - fy) + spread(bl) * fy;
    const uint64_t right = spread(tr) * (128 - fy) + spread(br) * fy;
    // Across: 32-bit lanes, rounded to 8 bits.
    auto lanes = [](uint64_t v, int from) { return ((v >> from) & 0xFFFF) | (((v >> (from + 16)) & 0xFFFF) << 32); };
    // The weights multiply to 128 * 128 = 2^14, so adding 0x2000 rounds and a shift by 14 brings
    // the result back to 8 bits. Halfway between 0 and 255 (fx = 64, fy = 0): 32640 * 64 + 8192 =
    // 2097152, which gives 128.
    const uint64_t rb = lanes(left, 0) * (128 - fx) + lanes(right, 0) * fx + 0x0000200000002000ull;
    const uint64_t ga = lanes(left, 32) * (128 - fx) + lanes(right, 32) * fx + 0x0000200000002000ull;
    const uint32_t b = uint32_t(rb >> 14) & 0xFF, r = uint32_t(rb >> 46) & 0xFF;
    const uint32_t g = uint32_t(ga >> 14) & 0xFF, a = uint32_t(ga >> 46) & 0xFF;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Every channel times m / 255, rounded.
inline uint32_t scale(uint32_t p, uint32_t m) {
    // Divides by 255 without a division: with t = v * m + 128 the result is (t + (t >> 8)) >> 8.
    // For v = 200 and m = 128, t is 25728 and the result 100. The second pair needs no final
    // shift, since A and G already lie in their places.
    uint32_t rb = (p & 0x00FF00FFu) * m + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * m + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// Premultiplied source over destination.
inline uint32_t over(uint32_t s, uint32_t d) {
    // No channel carries into the next: in a premultiplied source each is at most its alpha, and
    // the scaled destination adds at most 255 minus that alpha.
    const uint32_t clear = 255 - (s >> 24);
    return clear == 0 ? s : s + scale(d, clear);
}

// The range [lo, hi) of whole x where p + q * x lies strictly within
// (below, above); empty when none.
void within(double p, double q, double below, double above, double& lo, double& hi) {
    // With no change along x the whole row is in or out; 0, 0 stays empty through a later call,
    // which can only narrow the range.
    if (q == 0) {
        if (!(p > below && p < above)) lo = hi = 0;
        return;
    }
    double a = (below - p) / q, b = (above - p) / q;
    if (a > b) std::swap(a, b);
    // Rounds outwards, so a few x at the ends may miss the raster; texel gives clear pixels there.
    lo = std::max(lo, std::floor(a));
    hi = std::min(hi, std::ceil(b) + 1);
}

void paintRect(const Source& src, const Matrix& toSource, uint32_t* dst, size_t dstStride, int offX, int offY, int x0,
               int y0, int x1, int y1, uint32_t alpha) {
    constexpr double kOne = 65536;
    // Steps of 1/65536 of a source pixel. The start is computed afresh for each row, so rounding
    // error builds up only along one row.
    const int64_t du = std::llround(toSource.a * kOne), dv = std::llround(toSource.b * kOne);
    for (int y = y0; y < y1; ++y) {
        // The sample under the centre of pixel (0, y), a pixel's half to the
        // top left (where the four pixels weighed begin).
        const double u0 = toSource.c * (y + 0.5) + toSource.tx + toSource.a * 0.5 - 0.5;
        const double v0 = toSource.d * (y + 0.5) + toSource.ty + toSource.b * 0.5 - 0.5;
        double lo = x0, hi = x1;
        // From -1 to the source size, at least one of the two columns weighed can lie in the
        // raster; at -1 or below, or at the size and beyond, both are clear.
        within(u0, toSource.a, -1, src.w, lo, hi);
        within(v0, toSource.b, -1, src.h, lo, hi);
        if (lo >= hi) continue;
        const int from = int(lo), to = int(hi);
        int64_t u = std::llround((u0 + toSource.a * from) * kOne), v = std::llround((v0 + toSource.b * from) * kOne);
        // x and y are device coordinates; the offsets turn them into places in the surface.
        uint32_t* row = dst + size_t(y + offY) * dstStride + size_t(offX);
        for (int x = from; x < to; ++x, u += du, v += dv) {
            // The shift rounds down for negative values too: u = -0.25 gives column -1, and its
            // weight bits give 96, or 0.75 of 128.
            const int ix = int(u >> 16), iy = int(v >> 16);
            uint32_t tl, tr, bl, br;
            // The fast path reads the next column and row as well, hence the size less one. A
            // raster one pixel wide or high always goes through texel.
            if (unsigned(ix) < unsigned(src.w - 1) && unsigned(iy) < unsigned(src.h - 1)) {
                const uint32_t* p = src.px + size_t(iy) * src.stride + size_t(ix);
                tl = p[0], tr = p[1], bl = p[src.stride], br = p[src.stride + 1];
            } else {
                tl = texel(src, ix, iy), tr = texel(src, ix + 1, iy);
                bl = texel(src, ix, iy + 1), br = texel(src, ix + 1, iy + 1);
            }
            // Four clear pixels leave the destination as it is.
            if ((tl | tr | bl | br) == 0) continue;
            // Inside a flat fill the four are one colour.
            uint32_t s = tl == tr && tl == bl && tl == br
                             ? tl
                             : bilinear(tl, tr, bl, br, uint32_t(u >> 9) & 127, uint32_t(v >> 9) & 127);
            if (alpha < 255) s = scale(s, alpha);
            if (s) row[x] = over(s, row[x]);
        }
    }
}

}  // namespace

bool paintTurnedRaster(cairo_t* cr, cairo_surface_t* src, const Matrix& toDevice, double alpha) {
    // Also true for a NaN alpha; painting nothing counts as done.
    if (!(alpha > 0)) return true;
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || !toDevice.invertible()) return false;
    // Inside a pushed group this is the group's surface, where the drawing has to land.
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (!target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_surface_get_type(src) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(src) != CAIRO_FORMAT_ARGB32)
        return false;
    double scaleX = 1, scaleY = 1, offX = 0, offY = 0;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_surface_get_device_offset(target, &offX, &offY);
    // Device pixels must match surface pixels one to one, apart from a shift by whole pixels.
    if (scaleX != 1 || scaleY != 1 || offX != std::floor(offX) || offY != std::floor(offY)) return false;

    // The clip as device rectangles (in user space under the identity).
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    cairo_set_matrix(cr, &saved);
    // Copying fails when the clip is not made of rectangles. Fractional edges would need partial
    // coverage, so they are refused too. An empty clip passes and paints nothing.
    bool whole = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        whole = r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
                r.height == std::floor(r.height);
    }
    if (!whole) {
        cairo_rectangle_list_destroy(clip);
        return false;
    }

    // Cairo must finish pending drawing before the pixels are accessed directly; the mark_dirty
    // call below tells it afterwards that they changed.
    cairo_surface_flush(src);
    cairo_surface_flush(target);
    Source s;
    s.px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(src));
    s.w = cairo_image_surface_get_width(src);
    s.h = cairo_image_surface_get_height(src);
    // Cairo gives strides in bytes, and a row may be longer than the width.
    s.stride = size_t(cairo_image_surface_get_stride(src)) / 4;
    auto* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target));
    const size_t dstStride = size_t(cairo_image_surface_get_stride(target)) / 4;
    const int ox = int(offX), oy = int(offY);
    if (s.px && dst && s.w > 0 && s.h > 0) {
        // Device pixels the raster can touch: its box through the matrix.
        double bx0 = 1e18, by0 = 1e18, bx1 = -1e18, by1 = -1e18;
        // An affine matrix keeps the raster inside the box of its four moved corners.
        for (const Point& p : {Point{0, 0}, Point{double(s.w), 0}, Point{0, double(s.h)}, Point{double(s.w), double(s.h)}}) {
            const Point q = toDevice.apply(p);
            bx0 = std::min(bx0, q.x), by0 = std::min(by0, q.y), bx1 = std::max(bx1, q.x), by1 = std::max(by1, q.y);
        }
        // The surface's own pixels, in device space.
        const double sx0 = -ox, sy0 = -oy, sx1 = sx0 + cairo_image_surface_get_width(target),
                     sy1 = sy0 + cairo_image_surface_get_height(target);
        const Matrix toSource = toDevice.inverted();
        // An alpha of 0.5 becomes 128; 255 lets paintRect skip the scaling.
        const uint32_t a = alpha >= 1 ? 255u : uint32_t(std::lround(alpha * 255));
        for (int i = 0; i < clip->num_rectangles; ++i) {
            const cairo_rectangle_t& r = clip->rectangles[i];
            // The largest start and smallest end intersect the clip, the surface and the raster's
            // box. All are whole numbers, so the casts below lose nothing.
            const double x0 = std::max({r.x, sx0, std::floor(bx0) - 1}), y0 = std::max({r.y, sy0, std::floor(by0) - 1});
            const double x1 = std::min({r.x + r.width, sx1, std::ceil(bx1) + 1}),
                         y1 = std::min({r.y + r.height, sy1, std::ceil(by1) + 1});
            if (x0 >= x1 || y0 >= y1) continue;
            paintRect(s, toSource, dst, dstStride, ox, oy, int(x0), int(y0), int(x1), int(y1), a);
        }
        cairo_surface_mark_dirty(target);
    }
    // The copied list is owned here, so it is freed on this way out as on the refusal above.
    cairo_rectangle_list_destroy(clip);
    return true;
}

}  // namespace rt
