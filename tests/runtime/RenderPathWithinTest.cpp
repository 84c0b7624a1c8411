#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/CairoPath.h"
#include "rt/display/Container.h"
#include "rt/render/PathWithin.h"
#include "support/PixelDifference.h"

using namespace rt;

namespace {

constexpr int kArtW = 2400, kArtH = 300;

// Long art of the kind the floors cut into strips: runs of curves, strokes,
// a band across the whole width, a ring filled even-odd, and one item of
// straight runs beside a curved one.
std::shared_ptr<Shape> longArt() {
    auto s = std::make_shared<Shape>();
    Graphics& g = s->graphics();
    g.beginFill(0x88BBEE);
    g.moveTo(0, 200);
    for (int x = 0; x <= kArtW; x += 150) g.curveTo(x + 75, 170, x + 150, 200);
    g.lineTo(kArtW, kArtH);
    g.lineTo(0, kArtH);
    g.endFill();
    g.beginFill(0x336633, 0.7);
    g.lineStyle(5, 0x112211);
    for (int x = 40; x < kArtW; x += 130) g.drawCircle(x + 0.3, 120 + (x % 7) * 3, 37);
    g.endFill();
    g.lineStyle(0);
    GraphicsItem ring;
    ring.evenOdd = true;
    ring.fill = Fill{};
    ring.fill->rgb = 0xCC8844;
    for (int x = 100; x < kArtW; x += 310) {
        ring.path.ellipse(x, 60, 50, 40);
        ring.path.ellipse(x + 5, 60, 25, 20);
    }
    g.addItem(ring);
    GraphicsItem mixed;
    mixed.fill = Fill{};
    mixed.fill->rgb = 0x4455AA;
    mixed.fill->alpha = 0.6;
    for (int x = 20; x < kArtW; x += 220) mixed.path.rect(x + 0.25, 240.5, 90.5, 30.25);
    mixed.path.ellipse(2300, 30, 40, 20);  // far right of the first strips
    g.addItem(mixed);
    return s;
}

int runsIn(cairo_t* cr) {
    cairo_path_t* p = cairo_copy_path(cr);
    int n = 0;
    for (int i = 0; i < p->num_data; i += p->data[i].header.length)
        n += p->data[i].header.type == CAIRO_PATH_CLOSE_PATH ? 1 : 0;
    cairo_path_destroy(p);
    return n;
}

// Each item's path filled and stroked as the renderer does, whole or only
// the runs that reach into the target.
std::shared_ptr<BitmapData> fillPaths(const Graphics& g, const Matrix& m, int w, int h, bool within) {
    auto data = std::make_shared<BitmapData>(w, h, 0x00000000);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data->pixels()),
                                                             CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(s);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const GraphicsItem& item : g.items()) {
        const bool stroke = item.stroke && item.stroke->width > 0;
        cairo_new_path(cr);
        if (!within)
            appendCairoPath(cr, item.path);
        else if (!appendPathWithin(cr, item.path, m, {0, 0, double(w), double(h)},
                                   stroke ? strokeReach(m, item.stroke->width) : 1))
            continue;
        cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        if (item.fill) {
            cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, item.fill->alpha);
            cairo_fill_preserve(cr);
        }
        if (stroke) {
            cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 1);
            cairo_set_line_width(cr, item.stroke->width);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    data->touch();
    return data;
}

}  // namespace

TEST(RenderPathWithin, AStripOfLongArtFilledFromTheRunsThatReachInLooksAsTheWholePaths) {
    auto art = longArt();
    struct Case {
        Matrix m;
        int w;
    };
    const Case cases[] = {
        {Matrix::translation(0, 0), 300},
        {Matrix::translation(-576, 0), 320},
        {Matrix::translation(-1150, 0), 97},
        {Matrix::translation(-(kArtW - 250), 0), 250},
        {Matrix{0.5, 0, 0, 0.5, -300.25, 10}, 200},     // scaled down between pixels
        {Matrix{0.94, 0.34, -0.34, 0.94, -900, -200}, 400},  // turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m.tx);
        // A level at a soft edge at most (cairo samples a row by the edges that cross it).
        EXPECT_LE(rt_test::worstDifference(*fillPaths(art->graphics(), c.m, c.w, kArtH, true),
                                           *fillPaths(art->graphics(), c.m, c.w, kArtH, false)),
                  2);
    }
}

TEST(RenderPathWithin, RunsFarFromTheAreaAreLeftOutAndNoneNearDrawsNothing) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    Path dots;
    for (int i = 0; i < 10; ++i) dots.ellipse(100 * i + 20, 50, 10, 10);
    const Matrix scaled = Matrix::scaling(2, 2);  // the area is in device pixels: 100 units are 200 there

    // The dots' boxes are 20..60, 220..260, 420..460, ... device pixels.
    EXPECT_TRUE(appendPathWithin(cr, dots, scaled, {250, 0, 180, 200}, 1));
    EXPECT_EQ(runsIn(cr), 2);
    cairo_new_path(cr);
    EXPECT_FALSE(appendPathWithin(cr, dots, scaled, {5000, 0, 100, 100}, 1));
    EXPECT_EQ(runsIn(cr), 0);
    // A stroke's reach keeps a run whose box is just outside.
    EXPECT_FALSE(appendPathWithin(cr, dots, scaled, {65, 0, 10, 200}, 1));
    EXPECT_TRUE(appendPathWithin(cr, dots, scaled, {65, 0, 10, 200}, strokeReach(scaled, 8)));
    EXPECT_EQ(runsIn(cr), 1);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(RenderPathWithin, OnlyStraightRunsNearKeepEveryRun) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    Path boxes;
    for (int i = 0; i < 5; ++i) boxes.rect(100 * i, 0, 50.5, 50.5);
    boxes.ellipse(2000, 20, 10, 10);
    // Cairo fills boxes alone another way than with a curve beside.
    EXPECT_TRUE(appendPathWithin(cr, boxes, Matrix{}, {0, 0, 60, 60}, 1));
    EXPECT_EQ(runsIn(cr), 6);
    cairo_new_path(cr);
    EXPECT_TRUE(appendPathWithin(cr, boxes, Matrix{}, {1980, 0, 60, 60}, 1));
    EXPECT_EQ(runsIn(cr), 1);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}
