// The window's surface shows what the stage draws, after changes drawn and
// shown in part (SDL's dummy video driver: a window nobody sees).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../support/ShapeFixtures.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerInput.h"
#include "rt/platform/sdl/SdlWindow.h"
#include "rt/render/Renderer.h"

namespace {

using rt_test::rect;

TEST(WindowPresent, TheSurfaceShowsTheStageAfterChangesShownInPart) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    rt::SdlWindow::Config config;
    config.sizeAsked = true;
    config.width = 320;
    config.height = 240;
    std::string error;
    auto window = rt::SdlWindow::open(config, error);
    if (!window) GTEST_SKIP() << "no dummy window: " << error;
    const int w = window->drawableWidth(), h = window->drawableHeight();
    rt::Stage stage(w, h);
    stage.addChild(rect(0, 0, w, h, 0x336699));
    auto mover = rect(0, 0, 30, 20, 0xFFCC00, 0.7);
    mover->setPosition(10.5, 12.25);
    stage.addChild(mover);
    rt::PointerInput input(stage);
    rt::FrameLoop loop(stage);
    int frame = 0;
    loop.setInputHook([&] {
        ++frame;
        if (frame == 2) mover->setPosition(200.4, 150.6);  // a small part of the screen
        if (frame == 3) mover->setRotation(30);
        if (frame == 4) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    window->run(stage, loop, input);

    SDL_Window* sdl = SDL_GetWindowFromID(1);
    ASSERT_NE(sdl, nullptr);
    SDL_Surface* surface = SDL_GetWindowSurface(sdl);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, w);
    ASSERT_EQ(surface->h, h);
    // A renderer of its own: a piece seen for the first time is drawn as the
    // window drew it (a cached raster may round its edges differently).
    rt::Renderer fresh;
    rt::BitmapData whole(w, h);
    fresh.renderStage(stage, whole);
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t shown = 0;
            SDL_GetRGB(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          y * surface->pitch + x * surface->format->BytesPerPixel),
                       surface->format, reinterpret_cast<uint8_t*>(&shown) + 2, reinterpret_cast<uint8_t*>(&shown) + 1,
                       reinterpret_cast<uint8_t*>(&shown));
            differ += shown != (whole.getPixel32(x, y) & 0xFFFFFF);
        }
    EXPECT_EQ(differ, 0);
}

}  // namespace
