#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "rt/platform/sdl/WindowSize.h"

namespace rt {

class BitmapData;
class FrameLoop;
class PointerInput;
class Stage;

// The desktop window: presents the rendered stage, maps mouse and fingers to
// pointer input, focus and minimise to activate / deactivate, and drives the
// frames at the stage's frame rate until the window is closed.
class SdlWindow {
public:
    // How the drawn screen reaches the window. Surface: the window's own
    // pixels, only the changed rectangles copied and shown (no OpenGL, the
    // cheaper path where there is no GPU). Renderer: an SDL renderer (OpenGL
    // where there is one), the screen uploaded as a texture and the whole
    // frame presented, in step with the display.
    enum class Present { Surface, Renderer };

    struct Config {
        bool sizeAsked = false;  // otherwise the default size
        Present present = Present::Surface;
        int width = kDefaultWindowWidth, height = kDefaultWindowHeight;  // points; shrunk to fit the display
        std::string title = "Play Hall";
    };

    // Null with a message when there is no display or no window.
    static std::unique_ptr<SdlWindow> open(const Config& config, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The stage's size: drawable pixels (more than points on HiDPI screens).
    int drawableWidth() const;
    int drawableHeight() const;
    // What size the window got and why, in one line.
    std::string sizeLine() const;

    // Runs frames until the window is closed.
    void run(Stage& stage, FrameLoop& loop, PointerInput& input);

private:
    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
