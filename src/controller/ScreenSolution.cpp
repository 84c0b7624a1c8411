/*
 * Computes how the design stage fits the real one and converts screen corners to container
 * coordinates. init only sets the design size, so an update must follow before the scales and
 * offsets match it. update derives them all and then broadcasts RESIZE; onBannerReceived changes
 * the top band and refits through update.
 */
#include "controller/ScreenSolution.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/display/DisplayObject.h"

namespace controller {

namespace {
// Also turns away NaN and infinity; the sizes tested here serve as divisors later.
bool usable(double v) {
    return std::isfinite(v) && v > 0;
}
std::string num(double v) {
    std::string s = std::to_string(v);
    return s;
}
}  // namespace

ScreenSolution& ScreenSolution::getInstance() {
    static ScreenSolution* instance = new ScreenSolution();  // lives for the run
    return *instance;
}

void ScreenSolution::init(double designWidth, double designHeight) {
    if (usable(designWidth) && usable(designHeight)) {
        sw = designWidth;
        sh = designHeight;
    } else {
        rt::trace("[controller.ScreenSolution] design size " + num(designWidth) + "x" + num(designHeight) +
                  " is not usable; keeping " + num(sw) + "x" + num(sh));
    }
    dragOffsetY = 0;
    yPlaceHolder = 0;
}

void ScreenSolution::update(double stageWidth, double stageHeight) {
    // A zero or broken size would give a zero scale and infinite ratios; the
    // last good fit stays.
    if (!usable(stageWidth) || !usable(stageHeight)) {
        rt::trace("[controller.ScreenSolution] stage size " + num(stageWidth) + "x" + num(stageHeight) +
                  " ignored; keeping the last fit");
        return;
    }
    curW = stageWidth;
    curH = stageHeight;
    // The smaller ratio lets the whole design stage fit. At 2400 x 1080 the ratios are 1.25 and 1,
    // so scale is 1 and xOffset is (2400 - 1920) / 2 = 240.
    scale = std::min(curW / sw, curH / sh);
    xOffset = (curW - sw * scale) / 2;
    yOffset = yPlaceHolder + (curH - yPlaceHolder - sh * scale) / 2;
    scaleX = curW / sw;
    scaleY = curH / sh;
    minScale = std::min(scaleX, scaleY);
    maxScale = std::max(scaleX, scaleY);
    // 1024 x 768 gives 0.75 and counts as a pad; 1920 x 1080 gives 0.5625 and does not.
    isPad = curH / curW > 0.7;

    listener_.broadcast(RESIZE);

    // Set after the broadcast: listeners of a fit read the previous lift.
    double dpi = rt::Device::instance().dpi();
    if (!std::isfinite(dpi)) dpi = 72;
    // At 144 dpi the lift is -(2 - 1) * 20 = -20; at 72 dpi or less there is none.
    dragOffsetY = -std::max(dpi / 72 - 1, 0.0) * 20;
}

rt::Point ScreenSolution::toLocal(const rt::DisplayObject* container, double x, double y) const {
    rt::Point p{x, y};
    return container ? container->globalToLocal(p) : p;
}

rt::Point ScreenSolution::getTopLeft(const rt::DisplayObject* container, bool belowBand) const {
    return toLocal(container, 0, belowBand ? yPlaceHolder : 0);
}

rt::Point ScreenSolution::getTopRight(const rt::DisplayObject* container) const {
    return toLocal(container, curW, 0);
}

rt::Point ScreenSolution::getBottomRight(const rt::DisplayObject* container) const {
    return toLocal(container, curW, curH);
}

rt::Point ScreenSolution::getBottomLeft(const rt::DisplayObject* container) const {
    return toLocal(container, 0, curH);
}

rt::Rect ScreenSolution::getViewport(const rt::DisplayObject* container) const {
    rt::Point a = getTopLeft(container);
    rt::Point b = getBottomRight(container);
    // A mirrored container swaps the corners, so the smaller coordinate is taken and the size
    // stays non-negative.
    double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void ScreenSolution::onBannerReceived(double bannerWidth, double bannerHeight) {
    if (!usable(bannerWidth) || !std::isfinite(bannerHeight) || bannerHeight < 0) {
        rt::trace("[controller.ScreenSolution] banner size " + num(bannerWidth) + "x" + num(bannerHeight) + " ignored");
        return;
    }
    // Scales the banner to the full stage width: 320 x 50 on a stage 1920 wide gives a band of 6 *
    // 50 = 300. A height of 0 removes the band.
    yPlaceHolder = curW / bannerWidth * bannerHeight;
    update(curW, curH);
}

}  // namespace controller
