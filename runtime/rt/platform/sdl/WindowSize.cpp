/*
 * Works out the size a window opens at and words the result as one line. fitWindow() keeps the
 * wanted size beside the final one and fills in the reason only when it shrinks; describeWindow()
 * picks its wording from that.
 */
#include "rt/platform/sdl/WindowSize.h"

#include <algorithm>

namespace rt {
namespace {

// Room left for the desktop's title bar and edges.
constexpr double kUsableWidthShare = 0.95;
constexpr double kUsableHeightShare = 0.9;

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

WindowSize fitWindow(int askedWidth, int askedHeight, bool sizeAsked, int usableWidth, int usableHeight) {
    WindowSize out;
    // Both dimensions must be positive; otherwise the request is ignored and the defaults stay.
    if (sizeAsked && askedWidth > 0 && askedHeight > 0) {
        out.asked = true;
        out.wantedWidth = askedWidth;
        out.wantedHeight = askedHeight;
    }
    out.width = out.wantedWidth;
    out.height = out.wantedHeight;
    if (usableWidth <= 0 || usableHeight <= 0) return out;
    // One factor for both sides keeps the shape. 1280x720 on a usable 1024x768 gives 0.76 by width
    // and 0.96 by height, so 0.76 wins and the window becomes 972x547.
    const double fit = std::min({1.0, usableWidth * kUsableWidthShare / out.width,
                                 usableHeight * kUsableHeightShare / out.height});
    if (fit >= 1.0) return out;
    // Truncating keeps the result within the limit, and the minimum of 1 covers tiny displays.
    out.width = std::max(1, int(out.width * fit));
    out.height = std::max(1, int(out.height * fit));
    out.why = "shrunk to fit the " + sizeText(usableWidth, usableHeight) + " display";
    return out;
}

std::string describeWindow(const WindowSize& size, int pixelWidth, int pixelHeight) {
    std::string line = "window " + sizeText(size.width, size.height) + " points";
    if (pixelWidth > 0 && pixelHeight > 0 && (pixelWidth != size.width || pixelHeight != size.height))
        line += " (" + sizeText(pixelWidth, pixelHeight) + " pixels)";
    const std::string wanted = sizeText(size.wantedWidth, size.wantedHeight);
    if (!size.why.empty())
        line += ", not the " + (size.asked ? wanted + " asked" : "default " + wanted) + ": " + size.why;
    else if (!size.asked)
        line += ", the default size";
    return line;
}

}  // namespace rt
