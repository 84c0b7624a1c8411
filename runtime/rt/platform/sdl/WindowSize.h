#pragma once
#include <string>

namespace rt {

// The window's size when the command line names none, in points.
constexpr int kDefaultWindowWidth = 1280;
constexpr int kDefaultWindowHeight = 720;

// The size a window opens at, in points, and why it is not the one asked for.
struct WindowSize {
    int width = kDefaultWindowWidth, height = kDefaultWindowHeight;
    int wantedWidth = kDefaultWindowWidth, wantedHeight = kDefaultWindowHeight;  // asked, or the default
    bool asked = false;  // the command line named the size
    std::string why;     // empty when the window got the wanted size
};

// The asked size (or the default when none was asked), shrunk with its shape
// kept until it fits the display's usable area with a little room around it.
// A display of unknown size (0 or less) shrinks nothing.
WindowSize fitWindow(int askedWidth, int askedHeight, bool sizeAsked, int usableWidth, int usableHeight);

// The one line the program prints about its window: the size in points, the
// drawable pixels when a dense screen gives more, and the reason when it is
// not the size asked for.
std::string describeWindow(const WindowSize& size, int pixelWidth, int pixelHeight);

}  // namespace rt
