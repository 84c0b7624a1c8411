// A raster turned into place by the renderer's own bilinear painter looks as
// cairo paints it, within a level or two, wherever the target lies.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "rt/render/TurnedRaster.h"

using namespace rt;

namespace {

// A limb-like raster: a soft-edged bar over clear pixels, with a translucent tip.
cairo_surface_t* limb() {
    // The caller owns the returned surface and has to destroy it.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 23, 41);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.9, 0.6, 0.4);
    // The bar spans x 6.5 to 16.5 and y 2.25 to 32.25, so its edges cut through pixels and come
    // out partly covered, which gives the soft edge.
    cairo_rectangle(cr, 6.5, 2.25, 10, 30);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.8, 0.1, 0.2, 0.6);
    // The disc reaches from y 28 to 40: it overlaps the bar's lower end and still fits in the 41
    // rows.
    cairo_arc(cr, 11.5, 34, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

// Owns a surface and its context. Two targets built with the same arguments start with identical
// pixels, so an undrawn one can serve as the reference for what another looked like before
// painting.
struct Target {
    cairo_surface_t* surface;
    cairo_t* cr;
    Target(int w, int h, double offsetY) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        // Shifts drawing on the surface: with -30, something drawn at y 40 lands on row 10.
        cairo_surface_set_device_offset(surface, 0, offsetY);
        cr = cairo_create(surface);
        // Something to paint over: a gradient of translucent blue.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
        // Alpha climbs from 0.2 at the left to 1 at the right, so blending is tried over nearly
        // clear and over opaque pixels.
        cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.3, 0.9, 0.2);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.8, 0.3, 1);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context keeps its own reference to the pattern, so this one can be dropped.
        cairo_pattern_destroy(g);
    }
    ~Target() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// Largest gap in any one channel over all pixels, 0 when equal; 0x80 against 0x7E counts 2. The
// size is read from the first surface, so both must be ARGB32 and equally large.
int worstDifference(cairo_surface_t* a, cairo_surface_t* b) {
    // Pending drawing has to reach memory before the pixels are read directly.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        auto* pa = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
        auto* pb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int((pa[x] >> shift) & 0xFF) - int((pb[x] >> shift) & 0xFF)));
    }
    return worst;
}

bool changed(cairo_surface_t* a, cairo_surface_t* b) {
    return worstDifference(a, b) > 0;
}

}  // namespace

TEST(RenderTurnedRaster, PaintsAsCairoDoesWithinALevelOrTwo) {
    struct Case {
        std::string what;
        Matrix m;
        double alpha;
        double offsetY;                           // a band of the screen: the target starts lower
        std::function<void(cairo_t*)> clip;       // device rectangles
        bool group;                               // drawn into a pushed group
    };
    auto none = [](cairo_t*) {};
    // Two separate areas with whole-pixel edges, x 10 to 50 by y 20 to 55 and x 60 to 90 by y 0 to
    // 90, so the clip is not a single rectangle.
    auto rects = [](cairo_t* cr) {
        cairo_rectangle(cr, 10, 20, 40, 35);
        cairo_rectangle(cr, 60, 0, 30, 90);
        cairo_clip(cr);
    };
    const Case cases[] = {
        {"turned", Matrix::rotation(33).then(Matrix::translation(40.3, 12.7)), 1, 0, none, false},
        {"turned back, enlarged", Matrix::scaling(1.2, 1.15).then(Matrix::rotation(-41)).then(Matrix::translation(30, 40.5)), 1, 0, none, false},
        {"mirrored, shrunk", Matrix::scaling(-0.7, 0.8).then(Matrix::rotation(12)).then(Matrix::translation(60.25, 20.5)), 1, 0, none, false},
        {"at an alpha", Matrix::rotation(77).then(Matrix::translation(55.5, 10.1)), 0.45, 0, none, false},
        {"in a band", Matrix::rotation(-20).then(Matrix::translation(30.6, 40.4)), 1, -30, none, false},
        {"clipped to rectangles", Matrix::rotation(50).then(Matrix::translation(50.2, 15.9)), 1, 0, rects, false},
        {"half off the target", Matrix::rotation(140).then(Matrix::translation(8, 95)), 1, 0, none, false},
        {"into a group", Matrix::rotation(25).then(Matrix::translation(45.5, 30.5)), 0.8, 0, none, true},
    };
    cairo_surface_t* src = limb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target ours(100, 100, c.offsetY), theirs(100, 100, c.offsetY), before(100, 100, c.offsetY);
        for (Target* t : {&ours, &theirs}) {
            // The backdrop was painted in the constructor, so the clip limits only the raster.
            c.clip(t->cr);
            if (c.group) cairo_push_group(t->cr);
        }
        // A refusal ends the test here, since there would be no painting to compare with cairo's.
        ASSERT_TRUE(paintTurnedRaster(ours.cr, src, c.m, c.alpha));
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, c.m.a, c.m.b, c.m.c, c.m.d, c.m.tx, c.m.ty);
        // The matrix must be in place before the source is set, because cairo fixes a source to
        // the matrix in force at that moment.
        cairo_set_matrix(theirs.cr, &cm);
        cairo_set_source_surface(theirs.cr, src, 0, 0);
        // The filter belongs to the source pattern, so it can only be chosen once the surface is
        // the source.
        cairo_pattern_set_filter(cairo_get_source(theirs.cr), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(theirs.cr, c.alpha);
        cairo_identity_matrix(theirs.cr);
        for (Target* t : {&ours, &theirs})
            if (c.group) {
                // Until the group is popped and painted, the raster exists only in the group and
                // the target's surface is unchanged.
                cairo_pop_group_to_source(t->cr);
                cairo_paint(t->cr);
            }
        // Without this, two targets left unpainted would also pass the comparison below.
        EXPECT_TRUE(changed(ours.surface, before.surface));
        EXPECT_LE(worstDifference(ours.surface, theirs.surface), 2);
    }
    cairo_surface_destroy(src);
}

// Where it cannot paint as cairo would, it paints nothing and says so.
TEST(RenderTurnedRaster, LeavesToCairoWhatItCannotPaint) {
    struct Case {
        std::string what;
        // Puts the context into the state that should make the painter refuse.
        std::function<void(cairo_t*)> setUp;
    };
    const Case cases[] = {
        {"a round clip", [](cairo_t* cr) { cairo_arc(cr, 50, 50, 30, 0, 2 * M_PI); cairo_clip(cr); }},
        {"a clip between pixels", [](cairo_t* cr) { cairo_rectangle(cr, 10.5, 10, 50, 50); cairo_clip(cr); }},
        {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE); }},
    };
    cairo_surface_t* src = limb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target t(100, 100, 0), before(100, 100, 0);
        c.setUp(t.cr);
        // The matrix is a plain turn and shift, as in the cases painted above, so the refusal
        // comes from the context's state.
        EXPECT_FALSE(paintTurnedRaster(t.cr, src, Matrix::rotation(30).then(Matrix::translation(40, 20)), 1));
        EXPECT_FALSE(changed(t.surface, before.surface));
    }
    // A matrix that flattens the raster to nothing cannot be inverted.
    Target t(100, 100, 0);
    EXPECT_FALSE(paintTurnedRaster(t.cr, src, Matrix::scaling(0, 1), 1));
    cairo_surface_destroy(src);
}
