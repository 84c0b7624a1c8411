/*
 * Opens an SDL window, turns its events into pointer, key and activation changes on the stage, and
 * shows what ScreenUpdate has redrawn. open() chooses between the window surface and a renderer;
 * run() then binds the stage and input, sleeps until a frame is due or an event arrives, and
 * drives the loop. The event handlers and present() share needPresent: events set it when the
 * window's contents can no longer be relied on, and it is cleared only once a full picture has
 * been shown. Stage and input are null before run(), so no event may be handled or picture
 * presented earlier.
 */
#include "rt/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/frame/FramePacer.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"

namespace rt {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    Present mode = Present::Surface;
    SDL_Renderer* renderer = nullptr;  // the renderer path only
    SDL_Texture* texture = nullptr;
    // The size the texture was created for; a different screen size means a new texture.
    int textureW = 0, textureH = 0;
    ScreenUpdate update;
    bool needPresent = true;  // exposed or resized: show again even if unchanged
    // Keeps a missing surface from being traced again on each attempt to present.
    bool surfaceTraced = false;
    bool focused = true;
    bool minimized = false;
    // A left press has been passed to input and the mouse is captured; the matching release is
    // accepted only while this is set.
    bool mouseDown = false;
    bool quit = false;
    // A pointer moved during this pass of the loop, so run() may draw between frames.
    bool moved = false;

    Stage* stage = nullptr;
    PointerInput* input = nullptr;
    // The size chosen at opening, in points; later resizes do not change it.
    WindowSize size;

    // Goes from the dependent object to its owner: texture, renderer, window, then the video
    // subsystem. The last call balances the init in open(), so an Impl may be created only after
    // that init has succeeded.
    ~Impl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void drawableSize(int& w, int& h) const {
        w = h = 0;
        if (mode == Present::Surface) {
            // The surface is made again for a new window size.
            if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
                w = s->w;
                h = s->h;
            }
        } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
            w = h = 0;
        }
        // Falls back to the size in points when neither path gives a pixel size.
        if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    }

    // Mouse coordinates arrive in window points; the stage is in drawable pixels.
    void mouseToStage(int mx, int my, double& x, double& y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        // With a window 1280 points wide and a stage of 2560 pixels, mouse x 100 becomes 200. A
        // window without a width passes the value through instead of dividing by 0.
        x = ww > 0 ? mx * double(stage->stageWidth()) / ww : mx;
        y = wh > 0 ? my * double(stage->stageHeight()) / wh : my;
    }

    void syncSize() {
        int w, h;
        drawableSize(w, h);
        // A minimised window keeps its last size; the stage never takes 0.
        if (minimized || w <= 0 || h <= 0) return;
        // This runs on each pass of the loop, so the stage is resized only on a real change.
        if (w != stage->stageWidth() || h != stage->stageHeight()) {
            stage->setSize(w, h);
            needPresent = true;
        }
    }

    // Focus and minimising arrive as separate events, so both flags are kept: a window restored
    // without focus stays inactive.
    void updateActive() { stage->setActive(focused && !minimized); }

    void releaseMouseCapture() {
        // Does nothing when no press is held, so it can be called from several places without
        // unbalancing the capture.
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
                        // Clearing mouseDown makes the later button-up event be ignored, so the
                        // press that releaseAll() ended is not released twice.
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
                        // Must be cleared first: syncSize() returns early while it is set, and
                        // updateActive() reads it.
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
                // Skips mouse events made from touches, other buttons, and a second press while
                // one is held.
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
                // A release without a recorded press is dropped, for example one that arrives
                // after focus was lost.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                {
                    double x, y;
                    mouseToStage(e.button.x, e.button.y, x, y);
                    // The capture ends before input hears of the release, so mouseDown is already
                    // false by then.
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
                // Touches made from the mouse were already handled as mouse events.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                // Finger positions are normalised to the window.
                double x = std::clamp(double(e.tfinger.x), 0.0, 1.0) * stage->stageWidth();
                // Clamping keeps a finger that slides past the edge on the stage; 0.5 on a stage
                // 720 pixels high gives 360.
                double y = std::clamp(double(e.tfinger.y), 0.0, 1.0) * stage->stageHeight();
                // Each finger keeps its id from down to up, so several can be followed at once.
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

    // Draws what changed and shows it: nothing at all when nothing changed.
    void present() {
        // Leaves before update(), so nothing is drawn while minimised; the restore event sets
        // needPresent and the full screen is shown then.
        if (minimized) return;
        ScreenUpdate::Result drawn = update.update(*stage);
        // update() has run even if only an exposure asked for this, so the screen shown below is
        // current.
        if (!drawn.drawn && !needPresent) return;
        const BitmapData& screen = *update.screen();
        std::vector<SDL_Rect> rects;
        // Changed parts are enough only if the window still holds the previous picture. Rectangles
        // go from edges to sizes: x0 10 and x1 30 become x 10, width 20.
        if (!needPresent && !drawn.whole)
            for (const PixelRect& r : drawn.rects) rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
        else
            rects.push_back({0, 0, screen.width(), screen.height()});
        bool shown = mode == Present::Surface ? showOnSurface(screen, rects) : showWithRenderer(screen, rects);
        // A full present that failed leaves the flag set, so the next call tries the full screen
        // again.
        if (shown) needPresent = false;
    }

    // Copies the rectangles into the window's pixels and shows those only.
    bool showOnSurface(const BitmapData& screen, std::vector<SDL_Rect>& rects) {
        // Fetched on each call because SDL invalidates the old surface when the window is resized.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) {
            if (!surfaceTraced) trace(std::string("window: no surface to draw on: ") + SDL_GetError());
            surfaceTraced = true;
            return false;
        }
        // A new surface holds nothing yet.
        if (surface->w != screen.width() || surface->h != screen.height()) needPresent = true;
        // Replaces the changed rectangles by the whole area that surface and screen have in
        // common.
        if (needPresent)
            rects.assign(1, {0, 0, std::min(surface->w, screen.width()), std::min(surface->h, screen.height())});
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
        const int pitch = screen.width() * 4;
        for (SDL_Rect& r : rects) {
            // Cuts the rectangle to the surface: x 1270 with width 20 on a surface 1280 wide keeps
            // a width of 10. One wholly outside gets a width or height of 0 or less and is
            // skipped.
            r.w = std::min(r.w, surface->w - r.x);
            r.h = std::min(r.h, surface->h - r.y);
            if (r.w <= 0 || r.h <= 0) continue;
            const auto* src = reinterpret_cast<const uint8_t*>(screen.pixels()) + size_t(r.y) * pitch + size_t(r.x) * 4;
            // The surface has its own bytes per pixel and row pitch, which can include padding, so
            // the source's figures cannot be used here.
            auto* dst = static_cast<uint8_t*>(surface->pixels) + size_t(r.y) * surface->pitch +
                        size_t(r.x) * surface->format->BytesPerPixel;
            // Converts from the screen's 32-bit ARGB to whatever format the window uses.
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, src, pitch, surface->format->format, dst,
                              surface->pitch);
        }
        // The surface has to be unlocked before SDL is asked to show it.
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        // Drops the rectangles skipped above. If none remain there is nothing to show, and that
        // counts as success.
        std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
        if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size())) != 0) {
            trace(std::string("window: cannot show the surface: ") + SDL_GetError());
            return false;
        }
        return true;
    }

    // Uploads the rectangles into the texture and presents the whole frame.
    bool showWithRenderer(const BitmapData& screen, const std::vector<SDL_Rect>& rects) {
        const int w = screen.width(), h = screen.height();
        if (!texture || textureW != w || textureH != h) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            // The null texture makes the next call try to create it again.
            if (!texture) {
                trace(std::string("window: cannot create a texture: ") + SDL_GetError());
                return false;
            }
            // Pixels are copied as they are; with blending, the screen's alpha would mix them with
            // the clear colour.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            textureW = w;
            textureH = h;
            // A new texture has no contents, so the full screen is uploaded whatever the
            // rectangles say.
            SDL_UpdateTexture(texture, nullptr, screen.pixels(), w * 4);
        } else {
            // The source pointer starts at the rectangle's first pixel, while the pitch stays that
            // of a full screen row, so each step down lands on the next row.
            for (const SDL_Rect& r : rects)
                SDL_UpdateTexture(texture, &r, screen.pixels() + size_t(r.y) * w + r.x, w * 4);
        }
        // The whole frame is drawn again because SDL does not promise that the back buffer
        // survives a present; only the upload is partial.
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        return true;
    }
};

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::open(const Config& config, std::string& error) {
    // Each pointer arrives once: no mouse made from fingers, no fingers from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The window's surface is plain memory shown by the platform; SDL would
    // otherwise emulate it with an OpenGL texture, which costs a whole frame
    // of software rendering per present where there is no GPU.
    if (config.present == Present::Surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); without a display, run with --headless --script FILE";
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing; a window
    // nobody can see is only wanted when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is accepted even if it shows nothing: "dummy" passes when
    // SDL_VIDEODRIVER is "dummy" and is refused when SDL chose it alone.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string name = driver ? driver : "";
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        // No Impl exists yet, so the subsystem is closed by hand; on later failures its destructor
        // does this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open a window on; run with --headless --script FILE";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    SDL_Rect usable{0, 0, 0, 0};
    // An unknown display is passed on as 0 by 0, for which fitWindow() shrinks nothing.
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
    impl->mode = config.present;
    // The surface is tried before any renderer is made, since SDL does not allow both on one
    // window. A failure here only changes the mode; a failure of both renderers below is an error.
    if (impl->mode == Present::Surface && !SDL_GetWindowSurface(impl->window)) {
        trace(std::string("window: no surface (") + SDL_GetError() + "); presenting through a renderer");
        impl->mode = Present::Renderer;
    }
    if (impl->mode == Present::Renderer) {
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The software renderer is the last resort and is requested without vertical sync.
        if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl->renderer) {
            error = std::string("cannot draw into the window: ") + SDL_GetError();
            return nullptr;
        }
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

int SdlWindow::drawableWidth() const {
    int w, h;
    impl_->drawableSize(w, h);
    // At least 1, so a stage created from this size is never empty.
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

// Blocks until the window is closed. Stage, loop and input are borrowed and must outlive the call.
void SdlWindow::run(Stage& stage, FrameLoop& loop, PointerInput& input) {
    Impl& s = *impl_;
    s.stage = &stage;
    s.input = &input;
    // The hook refers to this window's state, which is why it is removed again before returning.
    loop.setDrawHook([&s] { s.present(); });
    FramePacer pacer(stage.frameRate(), nowMs());
    int pacedFps = stage.frameRate();
    while (!s.quit) {
        // The stage's frame rate may change while running; the pacer is then rebuilt, counting
        // from now.
        if (stage.frameRate() != pacedFps) {
            pacedFps = stage.frameRate();
            pacer = FramePacer(pacedFps, nowMs());
        }
        SDL_Event e;
        uint32_t wait = pacer.msUntilDue(nowMs());
        // Sleeps until the next frame is due, but the first event ends the wait early. The polling
        // loop then takes everything else queued, so a burst of events is handled before one draw.
        if (wait > 0 && SDL_WaitEventTimeout(&e, int(wait))) s.handle(e);
        while (SDL_PollEvent(&e)) s.handle(e);
        // Checked again after the events so that no further frame runs once closing was requested.
        if (s.quit) break;
        // A move to another screen can change the pixel density without a resize.
        s.syncSize();
        if (pacer.due(nowMs())) {
            loop.runFrame();
            pacer.frameRan(nowMs());
        } else if (s.moved) {
            // Between frames: let a dragged item follow the pointer now.
            input.deliver();
            // Comes after deliver(), so changes made by the move handlers are in this picture.
            s.present();
        } else if (s.needPresent) {
            s.present();
        }
        // Cleared on each pass, so a burst of moves causes at most one extra draw.
        s.moved = false;
    }
    // The window can close with the button still held, so the capture is given back here.
    s.releaseMouseCapture();
    loop.setDrawHook(nullptr);
}

}  // namespace rt
