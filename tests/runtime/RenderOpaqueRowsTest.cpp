#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/OpaqueCover.h"
#include "rt/render/Renderer.h"

#include "../support/ShapeFixtures.h"

using namespace rt;

namespace {

using Row = BitmapData::Row;
using Rows = std::vector<std::pair<int, int>>;

// Rows 0-3 clear, 4-7 opaque (a different colour each pixel), 8-11 half
// transparent, 12-15 opaque again with one clear pixel in row 13.
BitmapDataPtr banded(int w) {
    auto data = std::make_shared<BitmapData>(w, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = 0;
            if (y >= 4 && y < 8) p = 0xFF000000u | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 53 % 256) << 8 | 0x40;
            if (y >= 8 && y < 12) p = 0x80004000u | uint32_t(x % 2 ? 0x30 : 0);
            if (y >= 12) p = (y == 13 && x == 1) ? 0 : 0xFF20A0C0u;
            data->pixels()[y * w + x] = p;
        }
    return data;
}

std::shared_ptr<Bitmap> bitmapAt(BitmapDataPtr data, double x, double y) {
    auto b = std::make_shared<Bitmap>(std::move(data));
    b->setPosition(x, y);
    return b;
}

// The stage as drawn for the screen against the same branch drawn into a
// white bitmap, which paints every piece whatever lies over it.
void expectStageAsBranch(const Stage& stage, const Container& root) {
    Renderer renderer;
    renderer.setCaching(false);
    BitmapData screen(stage.stageWidth(), stage.stageHeight());
    BitmapData branch(stage.stageWidth(), stage.stageHeight(), 0xFFFFFFFF);
    renderer.renderStage(stage, screen);
    renderer.renderBranch(root, root.matrix(), branch, false);
    int differ = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) differ += screen.pixels()[y * 40 + x] != branch.pixels()[y * 40 + x];
    EXPECT_EQ(differ, 0);
}

}  // namespace

TEST(OpaqueRows, ABitmapKnowsWhatEachRowHoldsUntilItChanges) {
    auto data = banded(6);
    EXPECT_EQ(data->rowsIfKnown(), nullptr);
    const std::vector<Row>& rows = data->rows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], Row::Clear);
    EXPECT_EQ(rows[5], Row::Opaque);
    EXPECT_EQ(rows[9], Row::Mixed);
    EXPECT_EQ(rows[12], Row::Opaque);
    EXPECT_EQ(rows[13], Row::Mixed);  // one clear pixel is enough
    EXPECT_NE(data->rowsIfKnown(), nullptr);
    data->pixels()[0] = 0xFF000000u;
    data->touch();
    EXPECT_EQ(data->rowsIfKnown(), nullptr);
    EXPECT_EQ(data->rows()[0], Row::Mixed);
    data->fill(0xFF123456);
    EXPECT_EQ(data->rows()[0], Row::Opaque);
}

TEST(OpaqueRows, CoverCountsOnlyRowsCoveredAcrossTheWholeWidthByLaterPaint) {
    OpaqueCover cover;
    cover.add(0, 0, 10, 10, 2);   // left half, rows 0-9
    cover.add(10, 5, 20, 20, 3);  // right half, rows 5-19
    cover.add(0, 12, 12, 30, 1);  // painted early
    cover.add(5, 25, 5, 40, 4);   // empty
    struct Case {
        int x0, y0, x1, y1, after;
        Rows rows;
    };
    const Case cases[] = {
        {0, 0, 20, 30, 0, {{5, 10}, {12, 20}}},  // both halves, and the early one below
        {0, 0, 20, 30, 1, {{5, 10}}},            // painted after 1 only
        {0, 0, 20, 30, 2, {}},                   // the right half alone spans nothing
        {12, 0, 20, 30, 2, {{5, 20}}},           // but it covers its own columns
        {0, 0, 21, 30, 0, {}},                   // one column beyond every rectangle
        {0, 7, 10, 8, 0, {{7, 8}}},              // a single row
        {3, 3, 3, 9, 0, {}},                     // nothing asked
    };
    for (const Case& c : cases)
        EXPECT_EQ(cover.coveredRows(c.x0, c.y0, c.x1, c.y1, c.after), c.rows)
            << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1 << " after " << c.after;
}

TEST(OpaqueRows, ClearRowsShowWhatIsBeneathAndOpaqueRowsReplaceIt) {
    Stage stage(40, 30);
    auto under = std::make_shared<BitmapData>(40, 30, 0xFFFF0000);
    stage.addChild(bitmapAt(under, 0, 0));
    auto top = bitmapAt(banded(6), 3.4, 2.6);  // on the nearest whole pixel: (3, 3)
    stage.addChild(top);
    Renderer renderer;
    BitmapData out(40, 30);
    renderer.renderStage(stage, out);
    EXPECT_EQ(out.getPixel32(4, 4), 0xFFFF0000u);             // a clear row
    EXPECT_EQ(out.pixels()[8 * 40 + 5], top->bitmapData()->pixels()[5 * 6 + 2]);  // an opaque row
    EXPECT_EQ(out.getPixel32(4, 16), 0xFFFF0000u);            // the clear pixel of row 13
    EXPECT_EQ(out.getPixel32(5, 16), 0xFF20A0C0u);
    // Half transparent rows blend; at half alpha the opaque rows do too.
    uint32_t mixed = out.getPixel32(4, 12);
    EXPECT_NEAR(int((mixed >> 16) & 0xFF), 127, 2);
    top->setAlpha(0.5);
    renderer.renderStage(stage, out);
    EXPECT_NEAR(int((out.getPixel32(5, 15) >> 16) & 0xFF), (0xFF + 0x20) / 2, 2);
    EXPECT_EQ(out.getPixel32(4, 4), 0xFFFF0000u);
}

TEST(OpaqueRows, WhatLaterOpaqueBitmapsHideLooksAsIfEverythingWerePainted) {
    Stage stage(40, 30);
    auto root = std::make_shared<Sprite>();
    stage.addChild(root);
    auto back = std::make_shared<BitmapData>(40, 30, 0x80FF0000);  // the white shows through
    root->addChild(bitmapAt(back, 0, 0));
    root->addChild(bitmapAt(banded(25), 0, 1));
    root->addChild(rt_test::rect(2, 2, 30, 20, 0x00FF00, 0.5));
    // Two banded bitmaps side by side, then one inside a clip between pixels,
    // one not quite opaque, one inside a layer group, one scaled: only the
    // first kind hides what lies beneath.
    root->addChild(bitmapAt(banded(22), 0, 6));
    root->addChild(bitmapAt(banded(22), 20, 6));
    // Beneath the clip's edges, which fall between pixels.
    root->addChild(bitmapAt(std::make_shared<BitmapData>(9, 7, 0xFF804020), 3, 18));
    auto clip = std::make_shared<Sprite>();
    clip->setPosition(3.5, 10.25);
    clip->setScrollRect(Rect{1, 0, 15.5, 12.5});
    clip->addChild(bitmapAt(banded(22), 0, 0));
    root->addChild(clip);
    auto faint = bitmapAt(banded(12), 26, 12);
    faint->setAlpha(0.99);
    root->addChild(faint);
    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(bitmapAt(banded(12), 14, 0));
    root->addChild(layer);
    auto scaled = bitmapAt(banded(8), 30, 2);
    scaled->setScale(1.5);
    root->addChild(scaled);
    root->addChild(rt_test::rect(20, 20, 10, 5, 0x0000FF, 0.5));
    expectStageAsBranch(stage, *root);
    for (double dx : {0.3, 4.5, -7.8}) {
        root->setX(dx);
        expectStageAsBranch(stage, *root);
    }
    clip->setVisible(false);
    expectStageAsBranch(stage, *root);
}
