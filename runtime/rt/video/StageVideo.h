#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/core/Object.h"
#include "rt/video/VideoSurface.h"

typedef struct _cairo cairo_t;

namespace rt {

// The stage's video plane: a picture drawn beneath all display content in a
// viewport rectangle of stage pixels, so holes in the art show it.
class StageVideo : public VideoSurface {
public:
    const Rect& viewport() const { return viewport_; }
    // Non-finite or negative sizes are ignored, with a trace.
    void setViewport(const Rect& r);
    int pictureWidth() const override;
    int pictureHeight() const override;
    void present(BitmapDataPtr picture) override;
    void clearPicture() override;
    const BitmapDataPtr& picture() const { return picture_; }

    // Draws the picture into its viewport (the renderer, beneath the stage).
    void paint(cairo_t* cr) const;

private:
    Rect viewport_{0, 0, 0, 0};
    BitmapDataPtr picture_;
};
using StageVideoPtr = std::shared_ptr<StageVideo>;

// The stage's list of video planes and the report of whether one is
// available. On the desktop the plane is emulated by the renderer; the
// switch turns it off, and players then use a video object instead.
class StageVideos {
public:
    static StageVideos& instance();

    // On by default. Changing it reaches listeners registered afterwards.
    void setPlaneEnabled(bool enabled);
    bool planeEnabled() const { return enabled_; }
    // Empty while the plane is switched off.
    std::vector<StageVideoPtr> planes() const;

    // Tells the listener, on a later frame and once, whether a plane is
    // available; never inside this call, never once owner is gone.
    void addAvailabilityListener(std::function<void(bool available)> listener, const Object* owner);

    // Paints every plane with a picture (called by the renderer).
    void paint(cairo_t* cr) const;

    // Tests start from a fresh plane.
    void reset();

private:
    StageVideos();
    bool enabled_ = true;
    StageVideoPtr plane_;
};

}  // namespace rt
