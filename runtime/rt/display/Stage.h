#pragma once
#include "rt/display/Container.h"

namespace rt {

// Root of the display tree: drawable pixels, no scaling, origin top-left.
class Stage : public Container {
public:
    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Sends "resize" after a real change; sizes of 0 or less are never taken.
    void setSize(int width, int height);

    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { frameRate_ = fps > 0 ? fps : frameRate_; }

    // Sends "activate" / "deactivate" to every listener, only on a change.
    void setActive(bool active);
    bool active() const { return active_; }

    static Stage* current() { return current_; }

private:
    int width_, height_;
    int frameRate_ = 24;
    bool active_ = true;
    static Stage* current_;
};

}  // namespace rt
