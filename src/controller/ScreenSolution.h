#pragma once
#include <functional>
#include <string>

#include "core/Listener.h"
#include "rt/core/Geometry.h"

namespace rt {
class DisplayObject;
}

namespace controller {

// The screen model: fits the 1920 x 1080 design stage to the stage size and
// answers screen corners in any container's coordinates. "RESIZE" goes out
// after every fit. All sizes in stage pixels unless said otherwise.
class ScreenSolution {
public:
    static constexpr const char* RESIZE = "RESIZE";

    static ScreenSolution& getInstance();

    // Until the first update the model describes a design-sized stage.
    double sw = 1920, sh = 1080;      // design size
    double curW = 1920, curH = 1080;  // stage size
    double scale = 1;                 // uniform fit of the whole design stage
    double xOffset = 0, yOffset = 0;  // margins of the centred design stage
    double scaleX = 1, scaleY = 1;    // per-axis stretch
    double minScale = 1, maxScale = 1;
    bool isPad = false;       // tablet-like aspect
    double dragOffsetY = 0;   // lift of a dragged item above the finger (negative is up)
    double yPlaceHolder = 0;  // band reserved at the top; stays 0
    rt::Rect viewPort;        // declared, never read
    double adHeight = 0;      // declared, never read

    void init(double designWidth, double designHeight);
    // Refits to a stage size and tells the listeners. A size that is not
    // positive and finite keeps the last good fit.
    void update(double stageWidth, double stageHeight);

    template <class T, class D>
    void addListener(void (T::*fn)(D&), T* thisObj) {
        listener_.addListener(RESIZE, fn, thisObj);
    }
    template <class T, class D>
    void removeListener(void (T::*fn)(D&), T* thisObj) {
        listener_.removeListener(RESIZE, fn, thisObj);
    }
    void addListener(const std::string& key, core::Listener::Handler fn, const rt::Object* thisObj) {
        listener_.addListener(RESIZE, key, std::move(fn), thisObj);
    }
    void removeListener(const std::string& key, const rt::Object* thisObj) {
        listener_.removeListener(RESIZE, key, thisObj);
    }

    // Screen corners in the container's coordinates (stage coordinates when
    // the container is null).
    rt::Point getTopLeft(const rt::DisplayObject* container, bool belowBand = false) const;
    rt::Point getTopRight(const rt::DisplayObject* container) const;
    rt::Point getBottomRight(const rt::DisplayObject* container) const;
    rt::Point getBottomLeft(const rt::DisplayObject* container) const;
    // The visible screen from getTopLeft to getBottomRight.
    rt::Rect getViewport(const rt::DisplayObject* container) const;

    // Would reserve a top band for a banner and refit; nothing calls it.
    void onBannerReceived(double bannerWidth, double bannerHeight);

private:
    ScreenSolution() = default;
    rt::Point toLocal(const rt::DisplayObject* container, double x, double y) const;

    core::Listener listener_;
};

}  // namespace controller
