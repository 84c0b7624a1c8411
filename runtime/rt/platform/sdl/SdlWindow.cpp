#include "rt/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/frame/FramePacer.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"

namespace rt {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureW = 0, textureH = 0;
    std::unique_ptr<BitmapData> screen;
    uint64_t drawnChange = ~uint64_t(0);
    bool needPresent = true;  // exposed or resized: show again even if unchanged
    bool focused = true;
    bool minimized = false;
    bool mouseDown = false;
    bool quit = false;
    bool moved = false;

    Stage* stage = nullptr;
    PointerInput* input = nullptr;
    WindowSize size;

    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void drawableSize(int& w, int& h) const {
        w = h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    }

    // Mouse coordinates arrive in window points; the stage is in drawable pixels.
    void mouseToStage(int mx, int my, double& x, double& y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        x = ww > 0 ? mx * double(stage->stageWidth()) / ww : mx;
        y = wh > 0 ? my * double(stage->stageHeight()) / wh : my;
    }

    void syncSize() {
        int w, h;
        drawableSize(w, h);
        // A minimised window keeps its last size; the stage never takes 0.
        if (minimized || w <= 0 || h <= 0) return;
        if (w != stage->stageWidth() || h != stage->stageHeight()) {
            stage->setSize(w, h);
            needPresent = true;
        }
    }

    void updateActive() { stage->setActive(focused && !minimized); }

    void releaseMouseCapture() {
        if (mouseDown) SDL_CaptureMouse(SDL_FALSE);
        mouseDown = false;
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        syncSize();
                        needPresent = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        needPresent = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Presses still down would never see their release.
                        input->releaseAll();
                        releaseMouseCapture();
                        focused = false;
                        updateActive();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused = true;
                        updateActive();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized = true;
                        updateActive();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimized = false;
                        syncSize();
                        updateActive();
                        needPresent = true;
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        quit = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown) break;
                {
                    double x, y;
                    mouseToStage(e.button.x, e.button.y, x, y);
                    mouseDown = true;
                    // A release outside the window still arrives.
                    SDL_CaptureMouse(SDL_TRUE);
                    input->press(kMousePointerId, x, y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                {
                    double x, y;
                    mouseToStage(e.button.x, e.button.y, x, y);
                    releaseMouseCapture();
                    input->release(kMousePointerId, x, y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                {
                    double x, y;
                    mouseToStage(e.motion.x, e.motion.y, x, y);
                    input->move(kMousePointerId, x, y);
                    moved = true;
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                // Finger positions are normalised to the window.
                double x = std::clamp(double(e.tfinger.x), 0.0, 1.0) * stage->stageWidth();
                double y = std::clamp(double(e.tfinger.y), 0.0, 1.0) * stage->stageHeight();
                int64_t id = e.tfinger.fingerId;
                if (e.type == SDL_FINGERDOWN) {
                    input->press(id, x, y);
                } else if (e.type == SDL_FINGERUP) {
                    input->release(id, x, y);
                } else {
                    input->move(id, x, y);
                    moved = true;
                }
                break;
            }
            case SDL_KEYDOWN:
                // Only the device's own back and home keys reach the app.
                if (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_AC_HOME) {
                    KeyboardEvent key(KeyboardEvent::KEY_DOWN,
                                      e.key.keysym.sym == SDLK_AC_BACK ? KeyboardEvent::BACK : KeyboardEvent::HOME);
                    stage->dispatchEvent(key);
                }
                break;
            default:
                break;
        }
    }

    void present() {
        if (minimized) return;
        uint64_t change = DisplayObject::changeCount();
        if (change == drawnChange && !needPresent) return;
        int w = stage->stageWidth(), h = stage->stageHeight();
        if (!screen || screen->width() != w || screen->height() != h) screen = std::make_unique<BitmapData>(w, h);
        if (!texture || textureW != w || textureH != h) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!texture) {
                trace(std::string("window: cannot create a texture: ") + SDL_GetError());
                return;
            }
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            textureW = w;
            textureH = h;
        }
        Renderer::shared().renderStage(*stage, *screen);
        drawnChange = DisplayObject::changeCount();
        needPresent = false;
        SDL_UpdateTexture(texture, nullptr, screen->pixels(), w * 4);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
};

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::open(const Config& config, std::string& error) {
    // Each pointer arrives once: no mouse made from fingers, no fingers from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); without a display, run with --headless --script FILE";
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; a window
    // nobody can see is only wanted when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open a window on; run with --headless --script FILE";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    impl->size = fitWindow(config.width, config.height, config.sizeAsked, usable.w, usable.h);
    const int w = impl->size.width, h = impl->size.height;
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); without a display, run with --headless --script FILE";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 160, 90);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

int SdlWindow::drawableWidth() const {
    int w, h;
    impl_->drawableSize(w, h);
    return std::max(1, w);
}

int SdlWindow::drawableHeight() const {
    int w, h;
    impl_->drawableSize(w, h);
    return std::max(1, h);
}

std::string SdlWindow::sizeLine() const {
    int w, h;
    impl_->drawableSize(w, h);
    return describeWindow(impl_->size, w, h);
}

void SdlWindow::run(Stage& stage, FrameLoop& loop, PointerInput& input) {
    Impl& s = *impl_;
    s.stage = &stage;
    s.input = &input;
    loop.setDrawHook([&s] { s.present(); });
    FramePacer pacer(stage.frameRate(), nowMs());
    int pacedFps = stage.frameRate();
    while (!s.quit) {
        if (stage.frameRate() != pacedFps) {
            pacedFps = stage.frameRate();
            pacer = FramePacer(pacedFps, nowMs());
        }
        SDL_Event e;
        uint32_t wait = pacer.msUntilDue(nowMs());
        if (wait > 0 && SDL_WaitEventTimeout(&e, int(wait))) s.handle(e);
        while (SDL_PollEvent(&e)) s.handle(e);
        if (s.quit) break;
        // A move to another screen can change the pixel density without a resize.
        s.syncSize();
        if (pacer.due(nowMs())) {
            loop.runFrame();
            pacer.frameRan(nowMs());
        } else if (s.moved) {
            // Between frames: let a dragged item follow the pointer now.
            input.deliver();
            s.present();
        } else if (s.needPresent) {
            s.present();
        }
        s.moved = false;
    }
    s.releaseMouseCapture();
    loop.setDrawHook(nullptr);
}

}  // namespace rt
