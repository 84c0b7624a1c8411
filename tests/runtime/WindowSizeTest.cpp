// The size a window opens at and the line that reports it.
#include <gtest/gtest.h>

#include "rt/platform/sdl/WindowSize.h"

using rt::describeWindow;
using rt::fitWindow;

// Both sides shrink by one factor, set by whichever side is tighter. On 1920x1080 the height
// decides: 1080 becomes 972, a factor of 0.9, so 1920 becomes 1728. On 1024x768 the width decides:
// 1280 becomes 972, and 720 follows to 547.
TEST(WindowSize, TheAskedOrDefaultSizeShrinksWithItsShapeToFitTheDisplay) {
    struct Case {
        int askedW, askedH;
        bool asked;
        int usableW, usableH;
        int w, h;
        bool shrunk;
    } cases[] = {
        {0, 0, false, 1920, 1080, 1280, 720, false},      // the default fits
        {800, 600, true, 1920, 1080, 800, 600, false},    // as asked
        {1920, 1080, true, 1920, 1080, 1728, 972, true},  // the height leaves room for the title bar
        {3840, 2160, true, 2560, 1440, 2304, 1296, true},
        {1280, 720, false, 1024, 768, 972, 547, true},    // the default is shrunk too
        {1920, 1080, true, 0, 0, 1920, 1080, false},      // a display of unknown size
    };
    for (const auto& c : cases) {
        auto size = fitWindow(c.askedW, c.askedH, c.asked, c.usableW, c.usableH);
        EXPECT_EQ(size.width, c.w) << c.askedW << "x" << c.askedH << " on " << c.usableW;
        EXPECT_EQ(size.height, c.h) << c.askedW << "x" << c.askedH << " on " << c.usableW;
        // The flag comes through unchanged even when the size was shrunk, since the reporting line
        // words an asked size and the default differently.
        EXPECT_EQ(size.asked, c.asked);
        // A reason is present exactly when the size was shrunk. A display of 0x0 gives nothing to
        // fit to, so the size stays and the reason is empty.
        EXPECT_EQ(!size.why.empty(), c.shrunk) << size.why;
    }
}

// The pixel size is printed when it differs from the size in points: 800x600 points over 1600x1200
// pixels shows both, 1728x972 over 1728x972 shows one.
TEST(WindowSize, TheLineSaysTheSizeAndWhyItDiffersFromTheAskedOne) {
    struct Case {
        rt::WindowSize size;
        int pixelW, pixelH;
        const char* line;
    } cases[] = {
        {fitWindow(0, 0, false, 1920, 1080), 1280, 720, "window 1280x720 points, the default size"},
        {fitWindow(800, 600, true, 1920, 1080), 1600, 1200, "window 800x600 points (1600x1200 pixels)"},
        {fitWindow(3840, 2160, true, 1920, 1080), 1728, 972,
         "window 1728x972 points, not the 3840x2160 asked: shrunk to fit the 1920x1080 display"},
        {fitWindow(0, 0, false, 1024, 768), 972, 547,
         "window 972x547 points, not the default 1280x720: shrunk to fit the 1024x768 display"},
    };
    for (const auto& c : cases) EXPECT_EQ(describeWindow(c.size, c.pixelW, c.pixelH), c.line);
}
