/*
 * Draws short strings through a real Stage and the shared Renderer, then judges the text only by
 * which pixels of the output bitmap are no longer opaque white. render() builds a fresh stage and
 * field for each call, so results can be compared with one another without leftovers. The tests
 * read the ink bounds it returns, and the Trace lines for missing glyphs, which pile up until
 * cleared.
 */
#include <gtest/gtest.h>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

struct Ink {
    int inside = 0, outside = 0;
    // The bounds start inverted so that the first ink pixel sets all four. With nothing drawn,
    // maxX stays -1 and minX stays huge.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

// Renders one text field in a box at (10, 10) and counts the pixels it changed.
Ink render(const std::string& text, TextAlign align = TextAlign::Left, bool wrap = true, double boxW = 180,
           double boxH = 60) {
    Stage stage(240, 120);
    auto tf = std::make_shared<TextField>();
    tf->setBox({0, 0, boxW, boxH});
    tf->setSize(20);
    tf->setColor(0x000000);
    tf->setAlign(align);
    tf->setWordWrap(wrap);
    tf->setText(text);
    tf->setPosition(10, 10);
    stage.addChild(tf);
    BitmapData out(240, 120);
    Renderer::shared().renderStage(stage, out);
    Ink ink;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) {
            if (out.getPixel32(x, y) == 0xFFFFFFFFu) continue;
            // Half-open on both axes: a box 180 wide at x = 10 covers columns 10 to 189.
            bool in = x >= 10 && x < 10 + boxW && y >= 10 && y < 10 + boxH;
            (in ? ink.inside : ink.outside)++;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

bool traced(const std::string& part) {
    for (const auto& l : Trace::lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(TextFieldRender, LatinAndChineseDrawRealGlyphsInsideTheBox) {
    // A character no font has proves the missing-glyph check works.
    Trace::clear();
    render("\xEF\xBF\xBF");
    EXPECT_TRUE(traced("no font shows"));
    for (const char* text : {"Hello", "\xE4\xBD\xA0\xE5\xA5\xBD", "\xE5\xAD\xB8\xE6\xA0\xA1"}) {
        Trace::clear();
        Ink ink = render(text);
        EXPECT_GT(ink.inside, 40) << text;
        EXPECT_EQ(ink.outside, 0) << text;
        EXPECT_FALSE(traced("no font shows")) << text;
    }
    Trace::clear();
}

TEST(TextFieldRender, AlignmentWrapAndClipping) {
    Ink left = render("Hi", TextAlign::Left), centre = render("Hi", TextAlign::Center),
        right = render("Hi", TextAlign::Right);
    EXPECT_LT(left.minX, 20);
    // The box runs from 10 to 190, so its middle is 100.
    EXPECT_NEAR((centre.minX + centre.maxX) / 2.0, 100, 6);
    EXPECT_GT(right.maxX, 180);
    // Unwrapped text aligns the same way.
    EXPECT_GT(render("Hi", TextAlign::Right, false).maxX, 180);

    const std::string words = "one two three four five six";
    Ink wrapped = render(words, TextAlign::Left, true, 80, 100);
    Ink single = render(words, TextAlign::Left, false, 80, 100);
    EXPECT_GT(wrapped.maxY - wrapped.minY, 2 * (single.maxY - single.minY));
    EXPECT_LE(wrapped.maxX, 90);
    EXPECT_EQ(single.outside, 0);  // the long line is clipped to the box
    // The box ends at 10 + 80 = 90, so 89 is its last column. Ink there shows the line was cut at
    // the edge, not shortened before it.
    EXPECT_EQ(single.maxX, 89);
}
