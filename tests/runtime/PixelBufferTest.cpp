/*
 * Checks the memory behind bitmaps: new buffers are zeroed whichever way they are allocated, moves
 * pass the memory on without copying, and a large block that is freed and reused is cleared again.
 * Bitmaps big enough to matter are then filled, cloned and copied through the public class.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "rt/display/Bitmap.h"
#include "rt/display/PixelBuffer.h"

using namespace rt;

TEST(PixelBuffer, SmallAndLargeBuffersComeZeroedAndWritable) {
    // Below and above the size that gets a mapping of its own.
    for (size_t count : {size_t(1), size_t(100), PixelBuffer::kMappedBytes / 4 - 1, PixelBuffer::kMappedBytes / 4,
                         size_t(576) * 1080}) {
        PixelBuffer b(count);
        ASSERT_NE(b.data(), nullptr) << count;
        EXPECT_EQ(b.size(), count);
        // Sizes are in pixels of 4 bytes, so kMappedBytes / 4 is the first count to be mapped and
        // one less is the last that is not. Where mapping is unavailable, none is.
        EXPECT_EQ(b.mapped(), PixelBuffer::mapsLargeBuffers() && count * 4 >= PixelBuffer::kMappedBytes) << count;
        EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](uint32_t p) { return p == 0; })) << count;
        b[0] = 1;
        b[count - 1] = 2;
        // With one pixel both writes hit the same place and the second wins.
        EXPECT_EQ(b[0], count == 1 ? 2u : 1u);
        EXPECT_EQ(b[count - 1], 2u);
    }
}

TEST(PixelBuffer, MovingHandsTheMemoryOverAndLeavesTheSourceEmpty) {
    // 262144 bytes, which must reach kMappedBytes for the mapped() check on `c` to hold.
    PixelBuffer a(size_t(256) * 256);
    a[5] = 7;
    uint32_t* where = a.data();
    PixelBuffer b(std::move(a));
    EXPECT_EQ(b.data(), where);
    EXPECT_EQ(b[5], 7u);
    EXPECT_EQ(a.data(), nullptr);
    EXPECT_EQ(a.size(), 0u);

    PixelBuffer c(10);
    c = std::move(b);
    EXPECT_EQ(c.data(), where);
    EXPECT_EQ(c.mapped(), PixelBuffer::mapsLargeBuffers());
    EXPECT_EQ(b.data(), nullptr);
    EXPECT_FALSE(b.mapped());
}

TEST(PixelBuffer, LargeBitmapsFillCloneAndCopyAsSmallOnes) {
    BitmapData clear(640, 400);
    BitmapData red(640, 400, 0xFFFF0000);
    EXPECT_EQ(clear.getPixel32(639, 399), 0u);
    EXPECT_EQ(red.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(red.getPixel32(639, 399), 0xFFFF0000u);
    auto copy = red.clone();
    EXPECT_EQ(copy->getPixel32(320, 200), 0xFFFF0000u);
    EXPECT_EQ(copy->getPixel32(639, 399), 0xFFFF0000u);
    clear.copyFrom(red);
    EXPECT_EQ(clear.getPixel32(639, 399), 0xFFFF0000u);
}

TEST(PixelBuffer, AFreedLargeBufferMadeAgainComesZeroed) {
    const size_t count = size_t(576) * 1080;
    const uint32_t* first = nullptr;
    {
        PixelBuffer b(count);
        // Dirties every pixel, so reuse without clearing would show below.
        std::fill(b.begin(), b.end(), 0xFFFFFFFFu);
        // Kept only to compare addresses; it is never read through once the buffer is gone.
        first = b.data();
    }
    PixelBuffer again(count);
    if (PixelBuffer::mapsLargeBuffers()) {
        EXPECT_EQ(again.data(), first);  // the kept one, reused
    }
    EXPECT_TRUE(std::all_of(again.begin(), again.end(), [](uint32_t p) { return p == 0; }));
    // Another size does not take it.
    PixelBuffer other(count + 1024);
    EXPECT_NE(other.data(), again.data());
    EXPECT_TRUE(std::all_of(other.begin(), other.end(), [](uint32_t p) { return p == 0; }));
}
