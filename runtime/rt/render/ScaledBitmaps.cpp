/*
 * Bitmaps drawn at a quarter of their area or less are painted from a list of already filtered
 * surfaces, so the filter runs only when no entry fits. Painting first settles the bitmap's box in
 * whole device pixels, then looks for an entry with the same pixels, version and transform,
 * filters a new one if needed, and copies the wanted part to the target. List order is age: what
 * is painted moves to the front, and eviction takes from the back.
 */
#include "rt/render/ScaledBitmaps.h"

#include <cmath>

namespace rt {

namespace {

// The filter reaches about half a destination pixel past the bitmap's edge.
constexpr int kPad = 2;

// The same place between pixels, whatever the rounding of the whole-pixel part.
bool near(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}

bool sameOwner(const std::weak_ptr<BitmapData>& kept, const BitmapDataPtr& data) {
    // Neither pointer ordering before the other means that both share one control block.
    return !kept.expired() && !kept.owner_before(data) && !data.owner_before(kept);
}

}  // namespace

ScaledBitmaps::~ScaledBitmaps() {
    clear();
}

void ScaledBitmaps::drop(std::list<Entry>::iterator it) {
    // The entry owns its surface but has no destructor to free it, so every removal must come
    // through here.
    bytes_ -= it->bytes;
    cairo_surface_destroy(it->surface);
    entries_.erase(it);
}

void ScaledBitmaps::clear() {
    while (!entries_.empty()) drop(entries_.begin());
}

bool ScaledBitmaps::paint(const BitmapDataPtr& data, const Matrix& m, double alpha, const PixelRect& area,
                          cairo_t* cr) {
    if (!data || !cr || alpha <= 0) return false;
    // The determinant is the area scale: halving both sides gives 0.25, which is still accepted.
    // The negated test below also turns away NaN.
    const double det = std::fabs(m.a * m.d - m.b * m.c);
    if (!(det > 0) || det > kMaxAreaScale) return false;
    const Rect box = m.transformRect(data->rect());
    // One NaN or infinity spoils the sum, and the limit keeps the conversions to int in range.
    if (!std::isfinite(box.x + box.y + box.width + box.height) || std::fabs(box.x) > 1e7 || std::fabs(box.y) > 1e7)
        return false;
    // The bitmap's box in whole pixels from its origin, and the part of it asked for.
    const int x0 = int(std::floor(box.x)) - kPad, y0 = int(std::floor(box.y)) - kPad;
    const PixelRect whole{0, 0, int(std::ceil(box.right())) + kPad - x0, int(std::ceil(box.bottom())) + kPad - y0};
    const PixelRect wanted = whole.meet({area.x0 - x0, area.y0 - y0, area.x1 - x0, area.y1 - y0});
    if (wanted.empty()) return true;
    // With tx and the box's left edge at 10.3, x0 is 8 and fx 2.3; slid to 15.3, x0 is 13 and fx
    // still 2.3, so the same entry serves.
    const double fx = m.tx - x0, fy = m.ty - y0;

    auto found = entries_.end();
    PixelRect part = wanted;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken first, because drop() invalidates the iterator.
        auto next = std::next(it);
        if (it->data == data.get()) {
            if (!sameOwner(it->owner, data) || it->version != data->version()) {
                drop(it);  // pixels gone or changed: never asked for again
            } else if (it->a == m.a && it->b == m.b && it->c == m.c && it->d == m.d && near(it->fx, fx) &&
                       near(it->fy, fy)) {
                if (it->part.united(wanted) == it->part) {
                    found = it;
                } else {
                    // Asked for more: one picture of both parts in its place.
                    part = it->part.united(wanted);
                    drop(it);
                }
            }
        }
        it = next;
    }
    if (found == entries_.end()) {
        const int w = part.x1 - part.x0, h = part.y1 - part.y0;
        if (int64_t(w) * h > kMaxPixels) return false;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return false;
        }
        auto* px = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data->pixels()));
        cairo_surface_t* src = cairo_image_surface_create_for_data(px, CAIRO_FORMAT_ARGB32, data->width(),
                                                                   data->height(), data->width() * 4);
        cairo_t* pc = cairo_create(surface);
        cairo_matrix_t cm;
        // Shifted so that the part's corner falls on the surface's origin: fx 2.3 with part.x0 5
        // gives -2.7.
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, fx - part.x0, fy - part.y0);
        cairo_set_matrix(pc, &cm);
        cairo_set_source_surface(pc, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(pc), CAIRO_FILTER_GOOD);
        cairo_paint(pc);
        cairo_destroy(pc);
        cairo_surface_destroy(src);
        cairo_surface_flush(surface);
        Entry e;
        e.data = data.get();
        e.owner = data;
        e.version = data->version();
        e.a = m.a, e.b = m.b, e.c = m.c, e.d = m.d, e.fx = fx, e.fy = fy;
        e.part = part;
        e.surface = surface;
        e.bytes = size_t(cairo_image_surface_get_stride(surface)) * size_t(h);
        entries_.push_front(e);
        bytes_ += e.bytes;
        ++made_;
        // Least recently used out, and whatever lost its pixels meanwhile.
        for (auto it = std::next(entries_.begin()); it != entries_.end();) {
            auto next = std::next(it);
            if (it->owner.expired()) drop(it);
            it = next;
        }
        while (bytes_ > budget_ && entries_.size() > 1) drop(std::prev(entries_.end()));
        // Eviction stops at one entry, so the new picture survives even if it alone exceeds the
        // budget.
        found = entries_.begin();
    } else if (found != entries_.begin()) {
        entries_.splice(entries_.begin(), entries_, found);
        found = entries_.begin();
    }

    cairo_save(cr);
    cairo_identity_matrix(cr);
    // The picture may hold more than was asked for, so the clip limits painting to the wanted
    // part.
    cairo_rectangle(cr, x0 + wanted.x0, y0 + wanted.y0, wanted.x1 - wanted.x0, wanted.y1 - wanted.y0);
    cairo_clip(cr);
    cairo_set_source_surface(cr, found->surface, x0 + found->part.x0, y0 + found->part.y0);
    // The offset is whole pixels, so nearest copies them one to one without filtering twice.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return true;
}

}  // namespace rt
