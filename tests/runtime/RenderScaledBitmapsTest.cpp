// Bitmaps drawn smoothed and well scaled down into bitmap data come from a
// kept picture: the same pixels as drawn straight, made once per pixels,
// version and transform up to whole pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/render/Renderer.h"
#include "rt/render/ScaledBitmaps.h"

using namespace rt;

namespace {

// A picture with detail at every pixel, an edge of soft alpha and a clear corner.
BitmapDataPtr busy(int w, int h, uint32_t seed = 1) {
    auto data = std::make_shared<BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u) ^ (seed * 83492791u);
            uint32_t a = x < 12 ? uint32_t(x * 20) : (x > w - 20 && y < 20) ? 0 : 255;
            auto c = [&](int shift) { return ((v >> shift) & 0xFF) * a / 255; };
            data->pixels()[y * w + x] = a << 24 | c(0) << 16 | c(8) << 8 | c(16);
        }
    data->touch();
    return data;
}

// Premultiplied channels: a level is a level whatever the alpha.
int worstDifference(const BitmapData& a, const BitmapData& b) {
    int worst = 0;
    for (int i = 0; i < a.width() * a.height(); ++i)
        for (int shift : {0, 8, 16, 24})
            worst =
                std::max(worst, std::abs(int((a.pixels()[i] >> shift) & 0xFF) - int((b.pixels()[i] >> shift) & 0xFF)));
    return worst;
}

// A target with something to draw over.
BitmapDataPtr backdrop() {
    return std::make_shared<BitmapData>(70, 50, 0xFF3366AA);
}

// Cairo drawing into bitmap data.
struct Canvas {
    BitmapDataPtr pixels = backdrop();
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels->pixels()), CAIRO_FORMAT_ARGB32,
                                            pixels->width(), pixels->height(), pixels->width() * 4);
    cairo_t* cr = cairo_create(surface);
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// The bitmap drawn through the branch's matrix, with the kept pictures or without.
void drawBranch(Renderer& renderer, const DisplayObject& branch, const Matrix& m, BitmapData& into, bool keep) {
    renderer.setCaching(keep);
    renderer.renderBranch(branch, m, into, true);
}

}  // namespace

TEST(ScaledBitmaps, APictureDrawsWhatDrawingStraightDraws) {
    struct Case {
        const char* what;
        Matrix m;
        double alpha;
    };
    const Case cases[] = {
        {"a preview's scale between pixels", Matrix::scaling(0.15376, 0.15376).then(Matrix::translation(3.37, 5.81)),
         1},
        {"squeezed, half seen", Matrix::scaling(0.3, 0.2).then(Matrix::translation(-20.5, 9.25)), 1},
        {"at part alpha", Matrix::scaling(0.2, 0.2).then(Matrix::translation(10.6, 2.1)), 0.55},
        {"turned", Matrix::scaling(0.2, 0.2).then(Matrix::rotation(0.4)).then(Matrix::translation(30.3, 4.7)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bitmap = std::make_shared<Bitmap>(busy(300, 200), true);
        bitmap->setAlpha(c.alpha);
        Sprite branch;
        branch.addChild(bitmap);
        Renderer renderer;
        auto kept = backdrop(), straight = backdrop();
        drawBranch(renderer, branch, c.m, *kept, true);
        kept = backdrop();
        drawBranch(renderer, branch, c.m, *kept, true);
        drawBranch(renderer, branch, c.m, *straight, false);
        EXPECT_LE(worstDifference(*kept, *straight), 1);
    }
}

TEST(ScaledBitmaps, APictureIsMadeOncePerPixelsAndTransformUpToWholePixels) {
    ScaledBitmaps pictures;
    auto data = busy(300, 200);
    Canvas canvas;
    cairo_t* cr = canvas.cr;
    const Matrix m = Matrix::scaling(0.15, 0.15).then(Matrix::translation(3.4, 5.8));
    const PixelRect all{0, 0, 70, 50};
    EXPECT_TRUE(pictures.paint(data, m, 1, all, cr));
    EXPECT_TRUE(pictures.paint(data, m.then(Matrix::translation(12, -3)), 1, all, cr));
    EXPECT_EQ(pictures.made(), 1u);
    EXPECT_TRUE(pictures.paint(data, m.then(Matrix::translation(0.5, 0)), 1, all, cr));
    EXPECT_EQ(pictures.made(), 2u);
    // New pixels: a new picture, and the old ones let go.
    data->fill(0xFF00FF00);
    EXPECT_TRUE(pictures.paint(data, m, 1, all, cr));
    EXPECT_EQ(pictures.made(), 3u);
    EXPECT_EQ(pictures.size(), 1u);
    // Other pixels at the same address are other pixels; pixels gone are let go.
    const size_t oneBytes = pictures.bytes();
    data.reset();
    EXPECT_TRUE(pictures.paint(busy(300, 200, 2), m, 1, all, cr));
    EXPECT_EQ(pictures.made(), 4u);
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures.bytes(), oneBytes);
    // Not scaled down enough, or too large a picture: drawn as usual.
    EXPECT_FALSE(pictures.paint(busy(300, 200), Matrix::scaling(0.6, 0.6), 1, all, cr));
    EXPECT_FALSE(pictures.paint(std::make_shared<BitmapData>(1400, 1400), Matrix::scaling(0.25, 0.25), 1,
                                {0, 0, 1000, 1000}, cr));
    EXPECT_EQ(pictures.made(), 4u);
    pictures.clear();
    EXPECT_EQ(pictures.bytes(), 0u);
}

TEST(ScaledBitmaps, APictureHoldsThePartsAskedFor) {
    ScaledBitmaps pictures;
    auto bitmap = std::make_shared<Bitmap>(busy(300, 200), true);
    const Matrix m = Matrix::scaling(0.2, 0.2).then(Matrix::translation(25.3, 4.6));
    const PixelRect left{0, 0, 40, 50}, all{0, 0, 70, 50};
    Canvas part, whole;
    EXPECT_TRUE(pictures.paint(bitmap->bitmapData(), m, 1, left, part.cr));
    const size_t partBytes = pictures.bytes();
    EXPECT_TRUE(pictures.paint(bitmap->bitmapData(), m, 1, all, whole.cr));
    EXPECT_TRUE(pictures.paint(bitmap->bitmapData(), m, 1, left, part.cr));
    EXPECT_EQ(pictures.made(), 2u);
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_GT(pictures.bytes(), partBytes);
    // Nothing painted outside the part asked for.
    EXPECT_EQ(part.pixels->getPixel32(50, 20), 0xFF3366AAu);
    Sprite branch;
    branch.addChild(bitmap);
    Renderer renderer;
    auto straight = backdrop();
    drawBranch(renderer, branch, m, *straight, false);
    EXPECT_LE(worstDifference(*whole.pixels, *straight), 1);
}

TEST(ScaledBitmaps, ABitmapThatChangedShowsItsNewPixels) {
    auto data = busy(300, 200);
    auto bitmap = std::make_shared<Bitmap>(data, true);
    Sprite branch;
    branch.addChild(bitmap);
    Renderer renderer;
    const Matrix m = Matrix::scaling(0.15376, 0.15376).then(Matrix::translation(3.37, 5.81));
    auto first = backdrop();
    drawBranch(renderer, branch, m, *first, true);
    data->fill(0xFFFF0000);
    auto kept = backdrop(), straight = backdrop();
    drawBranch(renderer, branch, m, *kept, true);
    drawBranch(renderer, branch, m, *straight, false);
    EXPECT_EQ(worstDifference(*kept, *straight), 0);
    EXPECT_EQ(kept->getPixel32(20, 15), 0xFFFF0000u);
    // The same bitmap showing other pixels.
    bitmap->setBitmapData(busy(300, 200, 3));
    drawBranch(renderer, branch, m, *(kept = backdrop()), true);
    drawBranch(renderer, branch, m, *(straight = backdrop()), false);
    EXPECT_EQ(worstDifference(*kept, *straight), 0);
}
