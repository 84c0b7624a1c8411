/*
 * Checks BitmapData by its pixels: drawing display objects into it, filling, copying, showing it
 * on a stage, and saving and loading PNG files. pixels() holds premultiplied words in row order,
 * while getPixel32() gives the colour with straight alpha, so the two agree for opaque pixels but
 * not for half-transparent ones. Failures are expected as a null or false result, or a clamped
 * size, together with one Trace line. Trace is global, so the tests clear it before they count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

#include "../support/ShapeFixtures.h"

using namespace rt;

namespace {

using rt_test::rect;

// Builds a name and creates nothing; the test that writes the file also removes it.
std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("rt_bitmap_" + std::to_string(::getpid()) + "_" + name)).string();
}

}  // namespace

TEST(BitmapData, DrawIgnoresTheSourceOwnTransformAndAccumulates) {
    auto source = std::make_shared<Sprite>();
    source->addChild(rect(1, 1, 2, 2, 0xFF0000));
    // Any one of these settings would move, fade, clip or hide the red square if draw() applied
    // it. Only the matrix passed to draw() may place the source.
    source->setPosition(100, 100);
    source->setAlpha(0.2);
    source->setVisible(false);
    source->setScrollRect(Rect{50, 50, 1, 1});
    source->setBlendMode(BlendMode::Erase);

    BitmapData bd(8, 8);
    bd.draw(*source, Matrix::translation(2, 0));
    // The square covers columns and rows 1-2; moved right by 2 it lands on columns 3-4, so column
    // 2 stays empty.
    EXPECT_EQ(bd.getPixel32(3, 1), 0xFFFF0000u);
    EXPECT_EQ(bd.getPixel32(4, 2), 0xFFFF0000u);
    EXPECT_EQ(bd.getPixel32(2, 1), 0u);

    // A second draw lands over the first; descendants' own transforms apply.
    auto other = std::make_shared<Sprite>();
    auto blue = rect(0, 0, 2, 2, 0x0000FF);
    blue->setPosition(1, 5);
    other->addChild(blue);
    bd.draw(*other, Matrix::scaling(2, 1));
    EXPECT_EQ(bd.getPixel32(3, 1), 0xFFFF0000u);
    // Position (1, 5) and width 2 scaled by 2 in x give columns 2-5 and rows 5-6.
    EXPECT_EQ(bd.getPixel32(2, 5), 0xFF0000FFu);
    EXPECT_EQ(bd.getPixel32(5, 6), 0xFF0000FFu);
    EXPECT_EQ(bd.getPixel32(6, 6), 0u);
}

// The target is also the picture both bitmaps show, so draw() has to work from the pixels as they
// stood before the call. The red columns 0-1 must reappear at 2-3 and 4-5 and nowhere else.
TEST(BitmapData, DrawOfABranchShowingTheTargetSeesItAsBefore) {
    auto bd = std::make_shared<BitmapData>(8, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) bd->pixels()[y * 8 + x] = 0xFFFF0000;
    bd->touch();
    auto branch = std::make_shared<Sprite>();
    auto a = std::make_shared<Bitmap>(bd);
    a->setX(2);
    auto b = std::make_shared<Bitmap>(bd);
    b->setX(4);
    branch->addChild(a);
    branch->addChild(b);
    bd->draw(*branch);
    for (int x : {0, 2, 4, 5}) EXPECT_EQ(bd->getPixel32(x, 1), 0xFFFF0000u) << x;
    // Had b read the pixels a just drew, red would also reach columns 6-7.
    EXPECT_EQ(bd->getPixel32(6, 1), 0u);
}

TEST(BitmapData, FillCopyAndBitmapDisplay) {
    BitmapData half(4, 4, 0x80FF0000);
    uint32_t p = half.getPixel32(1, 1);
    EXPECT_EQ(p >> 24, 0x80u);
    // Red is stored multiplied by alpha and divided again on reading, so the test allows one step
    // of rounding.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 255, 1);
    // Reading outside the bitmap gives 0, both before the first column and at x equal to the
    // width.
    EXPECT_EQ(half.getPixel32(-1, 0), 0u);
    EXPECT_EQ(half.getPixel32(4, 0), 0u);
    auto copy = half.clone();
    half.fill(0xFF00FF00);
    // The clone has its own pixels: filling the original green leaves it half-transparent until
    // copyFrom().
    EXPECT_EQ(copy->getPixel32(0, 0) >> 24, 0x80u);
    copy->copyFrom(half);
    EXPECT_EQ(copy->getPixel32(3, 3), 0xFF00FF00u);

    Stage stage(10, 10);
    auto bmp = std::make_shared<Bitmap>(std::make_shared<BitmapData>(2, 2, 0xFF0000FF), true);
    bmp->setPosition(3, 4);
    stage.addChild(bmp);
    BitmapData screen(10, 10);
    Renderer::shared().renderStage(stage, screen);
    EXPECT_EQ(screen.getPixel32(3, 4), 0xFF0000FFu);
    EXPECT_EQ(screen.getPixel32(4, 5), 0xFF0000FFu);
    // The 2x2 bitmap at (3, 4) ends before column 5, so this pixel and the one at column 2 show
    // the white stage.
    EXPECT_EQ(screen.getPixel32(5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(screen.getPixel32(2, 4), 0xFFFFFFFFu);
}

TEST(BitmapData, PngRoundTripAndUnreadableFiles) {
    Trace::clear();
    BitmapData bd(3, 2, 0x00000000);
    bd.pixels()[0] = 0xFF112233;
    bd.pixels()[5] = 0x80400000;  // premultiplied half-alpha red
    std::string path = tempPath("round.png");
    ASSERT_TRUE(bd.savePng(path));
    auto back = BitmapData::loadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFF112233u);
    // PNG stores straight alpha, so red 64 at alpha 128 goes out as 127.5. Rounded to 127 or 128
    // it comes back as 63.75 or 64.25, and thus as 64 again.
    EXPECT_EQ(back->pixels()[5], 0x80400000u);
    EXPECT_EQ(back->getPixel32(1, 0), 0u);
    std::remove(path.c_str());

    std::string junk = tempPath("junk.png");
    std::ofstream(junk) << "not a png at all";
    for (const std::string& bad : {junk, tempPath("missing.png")}) {
        Trace::clear();
        EXPECT_EQ(BitmapData::loadPng(bad), nullptr) << bad;
        ASSERT_EQ(Trace::lines().size(), 1u);
        EXPECT_NE(Trace::lines()[0].find(bad), std::string::npos);
    }
    std::remove(junk.c_str());
    Trace::clear();
    EXPECT_FALSE(bd.savePng("/nonexistent-dir/x.png"));
    EXPECT_EQ(Trace::lines().size(), 1u);
    Trace::clear();
}

namespace {
// The CRC-32 that PNG chunks carry, worked out bit by bit without a table.
uint32_t crc32(const unsigned char* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0 - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}
}  // namespace

TEST(BitmapData, PngIsRefusedByTheSizeInItsHeaderBeforeDecoding) {
    BitmapData small(3, 2, 0xFF00FF00);
    std::string path = tempPath("header.png");
    ASSERT_TRUE(small.savePng(path));
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The 8-byte signature and the IHDR chunk (length 4, type 4, data 13, checksum 4) make 33
    // bytes, and the offsets patched below all lie within them.
    ASSERT_GT(bytes.size(), 33u);
    struct Case {
        uint32_t width, height;
    } cases[] = {{20000, 20000}, {16384, 16384}, {0, 5}, {70000, 1}, {1, 0x80000000u}};
    for (auto& c : cases) {
        // A well-formed IHDR (its checksum fixed) announcing the size.
        std::string forged = bytes;
        auto put = [&](size_t at, uint32_t v) {
            // PNG numbers are big-endian: 20000 becomes the bytes 00 00 4E 20.
            for (int i = 0; i < 4; ++i) forged[at + size_t(i)] = char(v >> (24 - 8 * i));
        };
        put(16, c.width);
        put(20, c.height);
        // The checksum covers the chunk type and its 13 data bytes, 17 from offset 12, so it must
        // be computed after both sizes are written.
        put(29, crc32(reinterpret_cast<const unsigned char*>(forged.data()) + 12, 17));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << forged;
        Trace::clear();
        EXPECT_EQ(BitmapData::loadPng(path), nullptr);
        ASSERT_EQ(Trace::lines().size(), 1u);
        // The sizes are expected as unsigned numbers, so 0x80000000 has to appear as 2147483648. A
        // zero width gets the same message.
        EXPECT_NE(Trace::lines()[0].find("is too large (" + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                         ")"),
                  std::string::npos)
            << Trace::lines()[0];
    }
    std::remove(path.c_str());
    Trace::clear();
}

TEST(BitmapData, BadSizesAreClampedWithATrace) {
    Trace::clear();
    // One bad side resets both: 0x5 becomes 1x1, not 1x5.
    for (auto [w, h] : {std::pair{0, 5}, {-3, 2}, {100000, 100000}}) {
        BitmapData bd(w, h);
        EXPECT_EQ(bd.width(), 1);
        EXPECT_EQ(bd.height(), 1);
    }
    EXPECT_EQ(Trace::lines().size(), 3u);
    Trace::clear();
}

TEST(BitmapData, StageShotWritesAPng) {
    Stage stage(6, 4);
    stage.addChild(rect(0, 0, 3, 4, 0x00FF00));
    std::string path = tempPath("shot.png");
    ASSERT_TRUE(Renderer::writeStagePng(stage, path));
    auto shot = BitmapData::loadPng(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getPixel32(1, 1), 0xFF00FF00u);
    // The green ends at column 3; beyond it the picture has the stage's opaque white, not
    // transparency.
    EXPECT_EQ(shot->getPixel32(4, 1), 0xFFFFFFFFu);
    std::remove(path.c_str());
}
