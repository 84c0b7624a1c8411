// Frame cost of a busy hall: the runtime (advance + draw of the display tree)
// against a bare cairo loop that draws the same picture without the tree,
// with the runtime's raster cache on and off. The chains slide and some
// shapes turn and scale every frame, so the cache cannot serve everything.
//
//   build-dir/bench/frame_cost            (prints ms per frame and the ratios)
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "rt/display/Bitmap.h"
#include "rt/display/CairoPath.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/events/Event.h"
#include "rt/frame/FrameLoop.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr int kChains = 10, kDepth = 6, kShapesPerContainer = 10;  // 60 containers, 600 shapes
// Horizontal step between chains and vertical step between nested containers. The deepest box
// hangs at 90 + 5 * 150 = 840.
constexpr double kCellX = 190, kCellY = 150;

// A small repeatable generator: the default seed gives both scenes the same numbers, so their
// shapes get the same colours as long as both ask in the same order.
struct Lcg {
    uint32_t s = 12345;
    double next() {
        // Unsigned arithmetic wraps at 2^32, which serves as the modulus.
        s = s * 1664525u + 1013904223u;
        // Drops the low 8 bits and divides the remaining 24-bit number by 2^24, so the result lies
        // in [0, 1) and never reaches 1.
        return double(s >> 8) / double(1 << 24);
    }
};

// One of a few doll and furniture drawings, as a Graphics.
void drawThing(Graphics& g, int kind, Lcg& rnd) {
    // Takes exactly one random number whatever the kind, before the switch, so adding or changing
    // a drawing does not shift the colours of the shapes after it.
    uint32_t colour = uint32_t(rnd.next() * 0xFFFFFF);
    switch (kind % 4) {
        case 0:  // a doll
            g.beginFill(colour);
            g.drawRoundRect(-14, -38, 28, 38, 16);
            g.beginFill(0xF5D0A9);
            g.drawCircle(0, -48, 12);
            g.beginFill(0x222222);
            g.drawCircle(-4, -50, 2);
            g.drawCircle(4, -50, 2);
            break;
        case 1:  // a table with an outline
            g.lineStyle(2, 0x553311);
            g.beginFill(colour);
            g.drawRect(-22, -30, 44, 8);
            g.lineStyle(0);
            g.drawRect(-18, -22, 5, 22);
            g.drawRect(13, -22, 5, 22);
            break;
        case 2: {  // a plant: curved leaves over a pot
            g.beginFill(0x2E8B57);
            g.moveTo(0, -20);
            g.curveTo(-20, -40, -6, -56);
            g.curveTo(0, -36, 0, -20);
            g.curveTo(20, -40, 8, -58);
            g.curveTo(0, -36, 0, -20);
            g.endFill();
            g.beginFill(colour);
            g.drawRect(-10, -20, 20, 20);
            break;
        }
        default: {  // a balloon on a string, with a soft highlight
            g.beginFill(colour, 0.9);
            // The ellipse's box runs from y -60 to -30, so the string below starts at its lowest
            // point, (0, -30).
            g.drawEllipse(-12, -60, 24, 30);
            Fill shine;
            shine.kind = Fill::Kind::Radial;
            shine.x0 = shine.x1 = -4;
            shine.y0 = shine.y1 = -52;
            // Same radius as the circle drawn below, so the highlight has faded to alpha 0 where
            // that circle ends and shows no rim.
            shine.r1 = 8;
            shine.stops = {{0, 0xFFFFFF, 0.8}, {1, 0xFFFFFF, 0}};
            g.beginGradientFill(shine);
            g.drawCircle(-4, -52, 8);
            g.endFill();
            g.lineStyle(1, 0x444444);
            g.moveTo(0, -30);
            g.lineTo(2, 0);
            break;
        }
    }
}

// Paints a screen-sized background of 40 rounded rectangles. The seed depends on the flag alone,
// so the two scenes, which each build their own strips, get equal pixels.
BitmapDataPtr makeStrip(bool opaque) {
    auto bd = std::make_shared<BitmapData>(kW, kH, opaque ? 0xFFE8F0FF : 0x00FFFFFF);
    Sprite art;
    Lcg rnd{opaque ? 7u : 99u};
    for (int i = 0; i < 40; ++i) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(uint32_t(rnd.next() * 0xFFFFFF), opaque ? 1 : 0.7);
        // Widths run from 60 to under 360 and heights from 40 to under 240. A corner may lie
        // anywhere on the screen, so some rectangles are cut off at the right or bottom edge.
        s->graphics().drawRoundRect(rnd.next() * kW, rnd.next() * kH, 60 + rnd.next() * 300, 40 + rnd.next() * 200, 20);
        art.addChild(s);
    }
    bd->draw(art);
    return bd;
}

// Where one holes sits and how it fades.
struct Hole {
    double x, y;
};
const Hole kHoles[4] = {{300, 300}, {800, 600}, {1300, 250}, {1650, 800}};

// The gradient is built around the local origin, so users must move to the hole's centre first.
// Its 140 radius matches the circles drawn with it, and the 0.6 stop lies 84 pixels out.
Fill holeFill() {
    Fill f;
    f.kind = Fill::Kind::Radial;
    f.r1 = 140;
    f.stops = {{0, 0x000000, 1}, {0.6, 0x000000, 0.8}, {1, 0x000000, 0}};
    return f;
}

// A fixed column plus a sway of at most 12 pixels, with the chain number as phase so that
// neighbours move apart. Chain 1 at frame 0 stands at 20 + 190 + 12 * sin(1), about 220.1. Both
// scenes use it, so equal frame numbers give equal positions.
double chainX(int chain, int frame) {
    return 20 + chain * kCellX + 12 * std::sin(frame * 0.05 + chain);
}
bool spins(int chain, int depth, int k) {
    // 61 leaves 1 when divided by 20, so the test asks whether chain + 7 * depth + k is a multiple
    // of 20. Chain 5, depth 2, k 1 gives 305 + 14 + 1 = 320 and spins. Over depths 0 to 5 it picks
    // 1, 6, 7, 0, 7 and 6 shapes, 27 in all.
    return (chain * 61 + depth * 7 + k) % 20 == 0;  // 30 of the 600 shapes
}
// Degrees, between -10 and 10. The bare loop has to convert them to radians for cairo.
double spinAngle(int k, int frame) {
    return 10 * std::sin(frame * 0.1 + k);
}
// Stays between 0.8 and 1.2, so it never reaches zero, which cairo would reject as a matrix that
// cannot be inverted.
double spinScale(int k, int frame) {
    return 1 + 0.2 * std::sin(frame * 0.07 + k);
}

// The hall on the display tree.
struct RuntimeScene {
    Stage stage{kW, kH};
    // The outermost box of each chain. Moving it carries the five boxes nested below, so one setX
    // shifts 60 shapes.
    std::vector<std::shared_ptr<Sprite>> chains;
    // The turning shapes with their k, which is the phase for angle and scale.
    std::vector<std::pair<std::shared_ptr<Shape>, int>> spinners;
    BitmapData screen{kW, kH};
    // Lives as long as the scene, so its cache and settings carry over from one benchmark to the
    // next. A benchmark that changes a setting must put it back.
    Renderer renderer;
    int frame = 0;

    // Children are added from back to front: opaque strip, translucent strip, the chains, then the
    // night layer. BareScene::run paints in this order too.
    RuntimeScene() {
        stage.addChild(std::make_shared<Bitmap>(makeStrip(true)));
        stage.addChild(std::make_shared<Bitmap>(makeStrip(false)));
        Lcg rnd;
        auto world = std::make_shared<Sprite>();
        stage.addChild(world);
        for (int c = 0; c < kChains; ++c) {
            Container* parent = world.get();
            for (int d = 0; d < kDepth; ++d) {
                auto box = std::make_shared<Sprite>();
                // The outermost box alone carries the chain's x and the top offset of 90. Deeper
                // boxes are placed relative to their parent, so depth 3 ends at 90 + 3 * 150 =
                // 540, as the bare loop computes directly.
                box->setPosition(d == 0 ? chainX(c, 0) : 0, d == 0 ? 90 : kCellY);
                for (int k = 0; k < kShapesPerContainer; ++k) {
                    auto s = std::make_shared<Shape>();
                    drawThing(s->graphics(), c + d + k, rnd);
                    // Two rows of five, using integer division: k 7 is column 2, row 1, at (92,
                    // 130).
                    s->setPosition(20 + (k % 5) * 36, 60 + (k / 5) * 70);
                    if (spins(c, d, k)) spinners.emplace_back(s, k);
                    box->addChild(s);
                }
                // Added after this box's own shapes, so the deeper box is drawn over them. That
                // gives the same order as the flat list in BareScene.
                parent->addChild(box);
                if (d == 0) chains.push_back(box);
                parent = box.get();
            }
        }
        auto night = std::make_shared<Sprite>();
        // The layer gathers the veil and lamps by themselves first, so the erasing lamps cut holes
        // in the veil and not in the hall beneath.
        night->setBlendMode(BlendMode::Layer);
        auto veil = std::make_shared<Shape>();
        veil->graphics().beginFill(0x000000, 0.3);
        veil->graphics().drawRect(0, 0, kW, kH);
        night->addChild(veil);
        for (const Hole& h : kHoles) {
            auto lamp = std::make_shared<Shape>();
            lamp->graphics().beginGradientFill(holeFill());
            lamp->graphics().drawCircle(0, 0, 140);
            lamp->setPosition(h.x, h.y);
            lamp->setBlendMode(BlendMode::Erase);
            night->addChild(lamp);
        }
        stage.addChild(night);
        // The motion runs from the per-frame event, as game objects do.
        stage.listen(Event::ENTER_FRAME, [this](Event&) { advance(); });
    }

    // Runs from the stage's ENTER_FRAME listener set up in the constructor. That listener holds
    // this scene's address, so the scene must not be copied or moved.
    void advance() {
        // Counts before moving anything, so the first picture shows frame 1, as in BareScene::run.
        ++frame;
        for (int c = 0; c < kChains; ++c) chains[c]->setX(chainX(c, frame));
        for (auto& [s, k] : spinners) {
            s->setRotation(spinAngle(k, frame));
            s->setScaleX(spinScale(k, frame));
            s->setScaleY(spinScale(k, frame));
        }
    }
};

// The same picture drawn straight with cairo.
struct BareScene {
    // One shape of the flattened tree: its drawing, its chain and depth, and its place within the
    // box.
    struct Thing {
        Graphics g;
        int chain, depth;
        double x, y;
        bool spin;
        int k;
    };
    std::vector<Thing> things;
    BitmapDataPtr strips[2];
    BitmapData screen{kW, kH};
    int frame = 0;

    BareScene() {
        strips[0] = makeStrip(true);
        strips[1] = makeStrip(false);
        Lcg rnd;
        // Room for all 600 at once, so the growing list never has to move the Graphics already
        // stored.
        things.reserve(kChains * kDepth * kShapesPerContainer);
        for (int c = 0; c < kChains; ++c)
            for (int d = 0; d < kDepth; ++d)
                for (int k = 0; k < kShapesPerContainer; ++k) {
                    things.push_back({});
                    Thing& t = things.back();
                    // Called in the same chain, depth, k order as in RuntimeScene and from the
                    // same seed. Another loop order would give the shapes other colours and spoil
                    // the comparison.
                    drawThing(t.g, c + d + k, rnd);
                    t.chain = c;
                    t.depth = d;
                    t.x = 20 + (k % 5) * 36;
                    t.y = 60 + (k / 5) * 70;
                    t.spin = spins(c, d, k);
                    t.k = k;
                }
    }

    // Sets the source only; the caller still has to fill. Any kind other than Solid is taken as a
    // radial gradient. Colours are unpacked from 0xRRGGBB: 0xF5D0A9 becomes 245, 208 and 169, each
    // divided by 255.
    static void fill(cairo_t* cr, const Fill& f) {
        if (f.kind == Fill::Kind::Solid) {
            cairo_set_source_rgba(cr, ((f.rgb >> 16) & 255) / 255.0, ((f.rgb >> 8) & 255) / 255.0,
                                  (f.rgb & 255) / 255.0, f.alpha);
            return;
        }
        cairo_pattern_t* p = cairo_pattern_create_radial(f.x0, f.y0, f.r0, f.x1, f.y1, f.r1);
        for (auto& s : f.stops)
            cairo_pattern_add_color_stop_rgba(p, s.offset, ((s.rgb >> 16) & 255) / 255.0, ((s.rgb >> 8) & 255) / 255.0,
                                              (s.rgb & 255) / 255.0, s.alpha);
        // Cairo fixes the pattern to the transform in force at this call, so the caller must have
        // moved to the shape before.
        cairo_set_source(cr, p);
        // The context keeps its own reference to the pattern, so this gives up just the local one.
        cairo_pattern_destroy(p);
    }

    void paint(cairo_t* cr, const Graphics& g) {
        for (const auto& item : g.items()) {
            if (item.path.empty()) continue;
            cairo_new_path(cr);
            appendCairoPath(cr, item.path);
            if (item.fill) {
                fill(cr, *item.fill);
                // A plain cairo_fill would clear the path, leaving nothing for the outline that
                // follows.
                if (item.stroke)
                    cairo_fill_preserve(cr);
                else
                    cairo_fill(cr);
            }
            if (item.stroke) {
                const Stroke& s = *item.stroke;
                cairo_set_source_rgba(cr, ((s.rgb >> 16) & 255) / 255.0, ((s.rgb >> 8) & 255) / 255.0,
                                      (s.rgb & 255) / 255.0, s.alpha);
                // The width is in user space, so it grows and shrinks with a spinning shape, from
                // 0.8 to 1.2 times.
                cairo_set_line_width(cr, s.width);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
        }
    }

    void run() {
        ++frame;
        // Wraps the bitmap's own pixels without copying them, so cairo draws straight into screen.
        // The stride assumes rows of exactly kW * 4 = 7680 bytes.
        cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(screen.pixels()),
                                                                      CAIRO_FORMAT_ARGB32, kW, kH, kW * 4);
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (auto& strip : strips) {
            cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(strip->pixels()),
                                                                     CAIRO_FORMAT_ARGB32, kW, kH, kW * 4);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            // The context still refers to this surface as its source until the next one is set.
            // The pixels belong to the strip and outlive both.
            cairo_surface_destroy(s);
        }
        for (const Thing& t : things) {
            // Transforms accumulate in cairo, so each shape starts again from stage coordinates.
            cairo_identity_matrix(cr);
            cairo_translate(cr, chainX(t.chain, frame), 90 + kCellY * t.depth);
            cairo_translate(cr, t.x, t.y);
            if (t.spin) {
                // Cairo applies the last transform to the points first: scale, then turn, then
                // move. The shape therefore turns about its own origin and not about the screen's
                // corner.
                cairo_rotate(cr, spinAngle(t.k, frame) * M_PI / 180);
                cairo_scale(cr, spinScale(t.k, frame), spinScale(t.k, frame));
            }
            paint(cr, t.g);
        }
        cairo_identity_matrix(cr);
        // Redirects drawing into a transparent group, the counterpart of the tree's Layer sprite.
        // Without it the holes would be cut out of the hall itself.
        cairo_push_group(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_paint(cr);
        // Keeps the veil's alpha times one minus the source's alpha. At a hole's centre 0.3 * (1 -
        // 1) leaves 0, and 84 pixels out 0.3 * (1 - 0.8) leaves 0.06.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        for (const Hole& h : kHoles) {
            cairo_identity_matrix(cr);
            cairo_translate(cr, h.x, h.y);
            fill(cr, holeFill());
            cairo_arc(cr, 0, 0, 140, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_identity_matrix(cr);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
    }
};

// Benchmark functions receive only their state, so main passes the scenes through these pointers.
// They must be set before the benchmarks run.
RuntimeScene* g_runtime = nullptr;
BareScene* g_bare = nullptr;

void BM_RuntimeFrame(benchmark::State& state) {
    // The scene is shared and its frame count runs on, so a later call continues the motion where
    // the last one stopped.
    RuntimeScene& scene = *g_runtime;
    FrameLoop loop(scene.stage);
    // The hook draws into the scene's bitmap as part of runFrame, so one iteration times both the
    // advance and the drawing.
    loop.setDrawHook([&] { scene.renderer.renderStage(scene.stage, scene.screen); });
    for (auto _ : state) loop.runFrame();
}

// The same drawn as the window's picture: shapes that keep turning and
// scaling are drawn from rasters at a nearby scale instead of as vectors.
void BM_RuntimeFrameOnScreen(benchmark::State& state) {
    RuntimeScene& scene = *g_runtime;
    FrameLoop loop(scene.stage);
    loop.setDrawHook([&] { scene.renderer.renderStage(scene.stage, scene.screen, Renderer::Drawing::Screen); });
    for (auto _ : state) loop.runFrame();
}

// The same with the raster cache off: every shape drawn as vectors.
void BM_RuntimeFrameUncached(benchmark::State& state) {
    RuntimeScene& scene = *g_runtime;
    scene.renderer.setCaching(false);
    // Drops what earlier benchmarks left in the cache.
    scene.renderer.clearCache();
    FrameLoop loop(scene.stage);
    loop.setDrawHook([&] { scene.renderer.renderStage(scene.stage, scene.screen); });
    for (auto _ : state) loop.runFrame();
    // Restores caching for the benchmarks that follow; they begin with an emptied cache and fill
    // it again.
    scene.renderer.setCaching(true);
}

// The same, drawn in bands on 8 threads (off by default: see Renderer.h).
void BM_RuntimeFrameBanded(benchmark::State& state) {
    RuntimeScene& scene = *g_runtime;
    scene.renderer.setMaxThreads(8);
    FrameLoop loop(scene.stage);
    loop.setDrawHook([&] { scene.renderer.renderStage(scene.stage, scene.screen); });
    for (auto _ : state) loop.runFrame();
    // Back to one thread, since the renderer is shared with the other runtime benchmarks.
    scene.renderer.setMaxThreads(1);
}

void BM_BareCairoFrame(benchmark::State& state) {
    for (auto _ : state) g_bare->run();
}

// Collects the mean wall time per frame of each benchmark.
class Collector : public benchmark::ConsoleReporter {
public:
    // Zero means that no result came in, for instance when a filter left the benchmark out. main
    // checks for it before dividing.
    double runtimeMs = 0, screenMs = 0, uncachedMs = 0, bandedMs = 0, bareMs = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // The reported time is in the run's own unit. Dividing by units per second and
            // multiplying by 1000 gives milliseconds: 5000 microseconds become 5000 * 1000 /
            // 1000000 = 5.
            double ms = r.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const std::string name = r.benchmark_name();
            // The names with a suffix also contain "Runtime", so they must be tested before the
            // plain one.
            if (name.find("Banded") != std::string::npos)
                bandedMs = ms;
            else if (name.find("OnScreen") != std::string::npos)
                screenMs = ms;
            else if (name.find("Uncached") != std::string::npos)
                uncachedMs = ms;
            else if (name.find("Runtime") != std::string::npos)
                runtimeMs = ms;
            if (r.benchmark_name().find("Bare") != std::string::npos) bareMs = ms;
        }
    }
};

// How far the two pictures differ (same frame number on both sides).
void comparePictures() {
    RuntimeScene rs;
    BareScene bs;
    FrameLoop loop(rs.stage);
    for (int i = 0; i < 3; ++i) {
        // Fires the frame event that moves the tree one step, while bs.run counts its own frame.
        // After three rounds both pictures show frame 3.
        loop.runFrame();
        rs.renderer.renderStage(rs.stage, rs.screen);
        bs.run();
    }
    int worst = 0;
    long off = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t a = rs.screen.getPixel32(x, y), b = bs.screen.getPixel32(x, y);
            int d = 0;
            // The largest difference among the four 8-bit channels, alpha included: 0xFF102030
            // against 0xFF14202A gives 6.
            for (int sh = 0; sh < 32; sh += 8) d = std::max(d, std::abs(int((a >> sh) & 255) - int((b >> sh) & 255)));
            worst = std::max(worst, d);
            // Adds 1 for a pixel over the limit; a difference of exactly 16 does not count.
            off += d > 16;
        }
    std::printf("picture check: %ld of %d pixels differ by more than 16 levels (largest difference %d)\n", off, kW * kH,
                worst);
    // Saves the runtime's picture, not the bare one, and only when the variable names a file.
    if (const char* out = std::getenv("FRAME_COST_PNG")) rs.screen.savePng(out);
}

}  // namespace

// The bare loop runs first, on a machine not yet warmed by the others.
BENCHMARK(BM_BareCairoFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RuntimeFrameOnScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RuntimeFrameUncached)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RuntimeFrameBanded)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Builds and discards its own pair of scenes, so the measured ones below still start at frame
    // 0.
    comparePictures();
    RuntimeScene runtime;
    BareScene bare;
    g_runtime = &runtime;
    g_bare = &bare;
    Collector collector;
    // Passing the collector as the reporter keeps the usual console table and also fills in the
    // times used below.
    benchmark::RunSpecifiedBenchmarks(&collector);
    if (collector.runtimeMs > 0 && collector.bareMs > 0)
        std::printf("\nframe cost at %dx%d: runtime %.2f ms, bare cairo %.2f ms, ratio %.2f\n", kW, kH,
                    collector.runtimeMs, collector.bareMs, collector.runtimeMs / collector.bareMs);
    if (collector.screenMs > 0 && collector.bareMs > 0)
        std::printf("runtime drawing the window's picture (turning shapes from rasters at a nearby scale) %.2f ms, "
                    "ratio %.2f\n",
                    collector.screenMs, collector.screenMs / collector.bareMs);
    // The last figure is below 1 when the cache pays off: 4 ms cached against 8 ms uncached prints
    // 0.50.
    if (collector.uncachedMs > 0 && collector.bareMs > 0)
        std::printf("runtime with the raster cache off %.2f ms, ratio %.2f (cached against uncached %.2f)\n",
                    collector.uncachedMs, collector.uncachedMs / collector.bareMs,
                    collector.runtimeMs / collector.uncachedMs);
    if (collector.bandedMs > 0 && collector.bareMs > 0)
        std::printf("runtime in bands on 8 threads (not the default) %.2f ms, ratio %.2f\n", collector.bandedMs,
                    collector.bandedMs / collector.bareMs);
    benchmark::Shutdown();
    return 0;
}
