/*
 * Checks that art can be copied and painted on a second thread with the same pixels as painting it
 * in place. One helper builds the scene, another paints a strip of it directly, and the strips
 * made by jobs are compared with that reference pixel by pixel. A job comes from
 * PaintThread::paint and is settled by claiming, cancelling, dropping or waiting for it. The
 * thread is shared by the whole process, so the tests that need it start it for their own scope
 * and leave it stopped for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/DrawingCopy.h"
#include "rt/display/TextField.h"
#include "rt/render/PaintThread.h"
#include "rt/render/Renderer.h"
#include "support/PixelDifference.h"

using namespace rt;

namespace {

// The size of one strip. The art is 600 wide, so a strip whose left edge lies between 0 and 300
// stays within its width.
constexpr int kW = 300, kH = 200;

// Art of every kind a strip is cut from: nested groups with their own
// transforms and alpha, a layer cut by an erase child, a scroll rectangle,
// a hidden child, a bitmap, curves and strokes.
std::shared_ptr<Sprite> art() {
    auto root = std::make_shared<Sprite>();
    root->graphics().beginFill(0x2255AA);
    root->graphics().drawRect(0, 0, 600, 200);
    root->graphics().endFill();
    auto hills = std::make_shared<Shape>();
    Graphics& g = hills->graphics();
    g.beginFill(0x55AA33, 0.8);
    g.lineStyle(2.5, 0x113311);
    g.moveTo(0, 150);
    // Runs for x = 0, 90 and so on to 540: seven curves, the last ending at x = 630. The next line
    // then goes back to 600 at the bottom edge.
    for (int x = 0; x < 600; x += 90) g.curveTo(x + 45, 90, x + 90, 150);
    g.lineTo(600, 200);
    g.lineTo(0, 200);
    g.endFill();
    root->addChild(hills);
    auto group = std::make_shared<Sprite>();
    // The fractions put the house's edges between pixels, so a copy that rounded the position
    // would blend them differently.
    group->setPosition(120.5, 30.25);
    group->setScale(0.8);
    group->setAlpha(0.6);
    auto house = std::make_shared<Shape>();
    house->graphics().beginFill(0xCC6633);
    house->graphics().drawRoundRect(0, 0, 90, 70, 12);
    house->graphics().endFill();
    group->addChild(house);
    root->addChild(group);
    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->graphics().beginFill(0x101020);
    layer->graphics().drawRect(250, 0, 200, 120);
    layer->graphics().endFill();
    auto hole = std::make_shared<Shape>();
    hole->setBlendMode(BlendMode::Erase);
    hole->graphics().beginFill(0xFFFFFF);
    // Spans x 295 to 365, so it crosses x = 300, where the strips at 0 and 300 meet. It lies
    // wholly inside the layer's rectangle, and the erasing cuts only into what the layer has
    // drawn, not into the blue behind it.
    hole->graphics().drawCircle(330, 60, 35);
    hole->graphics().endFill();
    layer->addChild(hole);
    root->addChild(layer);
    auto window = std::make_shared<Sprite>();
    window->setPosition(40, 20);
    window->setScrollRect(Rect{10, 10, 50, 40});
    auto pane = std::make_shared<Shape>();
    pane->graphics().beginFill(0xEEDD22);
    // Covers x 5 to 65 and y 0 to 60, which is past the scroll rectangle on every side, so a clip
    // lost in copying would show all round.
    pane->graphics().drawCircle(35, 30, 30);
    pane->graphics().endFill();
    window->addChild(pane);
    root->addChild(window);
    auto hidden = std::make_shared<Shape>();
    // This red rectangle covers everything but the bitmap added after it, so a copy that lost the
    // hidden flag would fail the comparison at once.
    hidden->setVisible(false);
    hidden->graphics().beginFill(0xFF0000);
    hidden->graphics().drawRect(0, 0, 600, 200);
    hidden->graphics().endFill();
    root->addChild(hidden);
    auto pixels = std::make_shared<BitmapData>(20, 10, 0xFF8040C0);
    auto bmp = std::make_shared<Bitmap>(pixels, true);
    bmp->setPosition(200, 160);
    // Must stay the last child: the copy test finds the bitmap by the last index.
    root->addChild(bmp);
    return root;
}

// The art at floor x `left`, as a strip of it is painted: through a fresh
// renderer without a cache, smoothed.
BitmapDataPtr painted(const DisplayObject& source, double left) {
    Renderer r;
    r.setCaching(false);
    auto out = std::make_shared<BitmapData>(kW, kH);
    // Moving by -left brings art column `left` to column 0. With left = 150.5 the strip shows x
    // 150.5 to 450.5.
    r.renderBranch(source, Matrix::translation(-left, 0), *out, true);
    return out;
}

// True when every pixel is 0, which is also what a bitmap made without a colour holds. That makes
// it the sign of a target that nothing has painted.
bool clear(const BitmapData& data) {
    return std::all_of(data.pixels(), data.pixels() + size_t(data.width()) * data.height(),
                       [](uint32_t p) { return p == 0; });
}

// Stops the thread however a test ends.
struct Running {
    // Declared before the jobs in a test, so that they are destroyed first and the thread stops
    // last. A failed ASSERT returns from the test, and the destructor still runs. One test also
    // stops the thread itself, so a second stop() has to be harmless.
    Running() { PaintThread::start(); }
    ~Running() { PaintThread::stop(); }
};

}  // namespace

TEST(DrawingCopyTest, DrawsWhatTheOriginalDrawsAndSharesNothingWithIt) {
    auto original = art();
    auto copy = drawingCopy(*original);
    ASSERT_TRUE(copy);
    for (double left : {0.0, 150.5, 300.0}) {
        auto a = painted(*original, left), b = painted(*copy, left);
        EXPECT_EQ(rt_test::worstDifference(*a, *b), 0) << "at " << left;
    }
    // Its own pieces: what later happens to the original leaves it as it was.
    auto before = painted(*copy, 0);
    // The same index is used for original and copy, which works only if the copy keeps the order
    // of the children and keeps the hidden one too.
    auto* bmp = dynamic_cast<Bitmap*>(original->getChildAt(original->numChildren() - 1).get());
    ASSERT_TRUE(bmp);
    auto* copied = dynamic_cast<Bitmap*>(std::static_pointer_cast<Container>(copy)->getChildAt(original->numChildren() - 1).get());
    ASSERT_TRUE(copied);
    EXPECT_NE(copied->bitmapData(), bmp->bitmapData());
    bmp->bitmapData()->fill(0xFF000000);
    // Child 0 is the hills. The cast is unchecked, so art() has to go on adding a Shape first.
    std::static_pointer_cast<Shape>(original->getChildAt(0))->graphics().clear();
    original->graphics().clear();
    EXPECT_EQ(rt_test::worstDifference(*before, *painted(*copy, 0)), 0);
}

// A null result means that the art cannot be copied for the thread. The plain art can be, as the
// test above shows, so each refusal here comes from what the case adds.
TEST(DrawingCopyTest, ArtWithTextOrMasksHasNone) {
    struct Case {
        const char* what;
        std::function<void(Sprite&)> add;
    };
    const std::vector<Case> cases = {
        {"text", [](Sprite& s) { s.addChild(std::make_shared<TextField>()); }},
        {"text deep inside",
         [](Sprite& s) {
             // Text two levels down: a look at the root's own children alone would miss it.
             auto inner = std::make_shared<Sprite>();
             inner->addChild(std::make_shared<TextField>());
             s.addChild(inner);
         }},
        {"a mask",
         [](Sprite& s) {
             auto masked = std::make_shared<Shape>();
             auto mask = std::make_shared<Shape>();
             s.addChild(mask);
             s.addChild(masked);
             masked->setMask(mask);
         }},
    };
    for (const auto& c : cases) {
        auto a = art();
        c.add(*a);
        EXPECT_FALSE(drawingCopy(*a)) << c.what;
    }
}

TEST(PaintThreadTest, NotRunningItTakesNoJob) {
    // A precondition more than a check: a thread left running by another test would take the job
    // and make the rest meaningless.
    ASSERT_FALSE(PaintThread::running());
    auto a = art();
    PaintThread::Job job = PaintThread::paint(*a, {}, kW, kH);
    EXPECT_FALSE(job);
    EXPECT_FALSE(job.painted());
    EXPECT_FALSE(job.claim());
}

// Whether a claim succeeds depends on how far the thread has got, so both outcomes are accepted.
// True means that the strip is finished. False means that the job was withdrawn before any pixel
// changed, and the caller can paint the strip itself.
TEST(PaintThreadTest, AJobClaimedHasThePixelsOfTheArtOrIsLeftUntouchedToBePaintedHere) {
    Running running;
    auto a = art();
    auto copy = drawingCopy(*a);
    ASSERT_TRUE(copy);
    // Pixels given to paint into hold what they held before; others are
    // made on the thread.
    struct Case {
        double left;
        bool reuse;
    };
    const Case cases[] = {{0, true}, {37.5, false}, {150, true}, {299.25, false}, {300, true}, {12.5, false}};
    // Half-transparent magenta, unlike anything in the art. If the thread painted over it without
    // clearing first, it would show through; if a withdrawn job had begun painting, it would be
    // gone.
    auto used = [] { return std::make_shared<BitmapData>(kW, kH, 0x80FF00FF); };
    std::vector<PaintThread::Job> jobs;
    std::vector<BitmapDataPtr> given;
    for (const Case& c : cases) {
        // A null entry asks the thread to make the bitmap. It is kept so that an unclaimed job can
        // be expected to have a null target still.
        given.push_back(c.reuse ? used() : nullptr);
        jobs.push_back(PaintThread::paint(*copy, Matrix::translation(-c.left, 0), kW, kH, given.back()));
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        ASSERT_TRUE(jobs[i]) << i;
        if (jobs[i].claim()) {
            EXPECT_TRUE(jobs[i].painted());
            ASSERT_TRUE(jobs[i].target());
            if (given[i]) {
                EXPECT_EQ(jobs[i].target(), given[i]);
            }
            EXPECT_EQ(rt_test::worstDifference(*jobs[i].target(), *painted(*a, cases[i].left)), 0) << i;
        } else {
            EXPECT_FALSE(jobs[i].painted());
            EXPECT_EQ(jobs[i].target(), given[i]) << i;
            if (given[i]) {
                EXPECT_EQ(rt_test::worstDifference(*given[i], *used()), 0) << i;
            }
        }
    }
    // Waited for, every job is painted.
    std::vector<PaintThread::Job> more;
    for (const Case& c : cases)
        more.push_back(PaintThread::paint(*copy, Matrix::translation(-c.left, 0), kW, kH, c.reuse ? used() : nullptr));
    PaintThread::idleUntil(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    for (size_t i = 0; i < more.size(); ++i) {
        // Asked without a claim: after the wait, painted() must already be true, and the target
        // can be read.
        ASSERT_TRUE(more[i].painted()) << i;
        EXPECT_EQ(rt_test::worstDifference(*more[i].target(), *painted(*a, cases[i].left)), 0) << i;
    }
    // Pixels of another size, or of none, are refused.
    EXPECT_FALSE(PaintThread::paint(*copy, {}, kW, kH, std::make_shared<BitmapData>(kW, kH + 1)));
    EXPECT_FALSE(PaintThread::paint(*copy, {}, 0, kH));
}

TEST(PaintThreadTest, JobsDroppedCancelledOrLeftAtTheStopLetGoOfTheArt) {
    auto target = std::make_shared<BitmapData>(kW, kH);
    {
        Running running;
        // The original is destroyed at the end of this statement, so the copy has to stand on its
        // own.
        auto copy = drawingCopy(*art());
        ASSERT_TRUE(copy);
        // Holds the jobs that could not be cancelled, which puts off waiting for them until the
        // clear() below.
        std::vector<PaintThread::Job> kept;
        for (int i = 0; i < 6; ++i) {
            // Dropped at once: taken off the queue, or waited for.
            PaintThread::paint(*copy, Matrix::translation(-i * 50.0, 0), kW, kH);
            PaintThread::Job job = PaintThread::paint(*copy, {}, kW, kH, std::make_shared<BitmapData>(kW, kH));
            // Cancelled without waiting: off the queue, unless being painted.
            if (!job.cancel()) kept.push_back(std::move(job));
        }
        // Has to come before the art is released. The art is passed to paint by reference, so it
        // must outlive any job still painting from it; destroying the jobs waits for that.
        kept.clear();
        copy.reset();  // no job holds the art any more

        auto again = drawingCopy(*art());
        kept.push_back(PaintThread::paint(*again, {}, kW, kH, target));
        for (int i = 0; i < 6; ++i) kept.push_back(PaintThread::paint(*again, {}, kW, kH, std::make_shared<BitmapData>(kW, kH)));
        // At the end of this scope `again` is destroyed before `kept`, being declared later. With
        // the thread stopped here, no job still paints from it by then.
        PaintThread::stop();  // the one in hand finished, the rest dropped
        EXPECT_FALSE(PaintThread::running());
        for (auto& job : kept) {
            // After the stop a claim can only confirm what was already painted. Every job left in
            // `kept` was given a bitmap, so target() can be read even where nothing was painted,
            // and a zeroed one shows that the job was not broken off halfway.
            EXPECT_EQ(job.claim(), job.painted());
            if (!job.painted()) {
                EXPECT_TRUE(clear(*job.target()));
            }
        }
    }
    EXPECT_FALSE(PaintThread::running());
}

TEST(PaintThreadTest, WhatThePaintingTracesReachesTheMainThreadsTrace) {
    Running running;
    auto bad = std::make_shared<Sprite>();
    auto shape = std::make_shared<Shape>();
    // A triangle with NaN as the x of one corner, added as a finished item. The rectangle after it
    // is valid and must still be drawn.
    GraphicsItem item;
    item.fill = Fill::solid(0x336699);
    item.path.moveTo(0, 0).lineTo(std::numeric_limits<double>::quiet_NaN(), 10).lineTo(10, 10).close();
    shape->graphics().addItem(item);
    shape->graphics().beginFill(0x993366);
    shape->graphics().drawRect(0, 0, 20, 20);
    shape->graphics().endFill();
    bad->addChild(shape);
    auto copy = drawingCopy(*bad);
    ASSERT_TRUE(copy);
    // Cleared after the art is built and copied, so the line found below can only come from the
    // painting.
    Trace::clear();
    PaintThread::Job job = PaintThread::paint(*copy, {}, kW, kH);
    // Waiting first makes the claim certain to succeed. Claimed at once, the job could be taken
    // back unpainted, and then nothing would have been traced.
    PaintThread::idleUntil(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    ASSERT_TRUE(job.claim());
    EXPECT_NE(job.target()->getPixel32(10, 10), 0u);  // the sound rectangle is painted
    const auto& lines = Trace::lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("non-finite numbers in graphics") != std::string::npos; }),
              lines.end());
}
