/*
 * Checks how the shared ScreenSolution fits a 1920 x 1080 design to a screen size. A call to
 * update sets scales and offsets and tells the listeners; the drag lift, taken from the device's
 * dpi, follows after the broadcast. The tests change size or dpi, call update and read the public
 * fields or the corner methods. The object is a singleton, so the fixture restores its size and
 * tests remove the listeners they add.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "controller/ScreenSolution.h"
#include "rt/device/Device.h"
#include "rt/display/Container.h"

using controller::ScreenSolution;

namespace {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() : screen(ScreenSolution::getInstance()) {
        saved = {screen.curW, screen.curH};
        rt::Device::install(device);
        screen.init(1920, 1080);
    }
    ~ScreenTest() override {
        // The order matters: update reads the dpi, so the device must still be installed and at
        // 72, and the lift is cleared afterwards in case the saved size is refused and the old
        // lift remains.
        device->dpiValue = 72;
        screen.update(saved.x, saved.y);
        screen.dragOffsetY = 0;
        rt::Device::install(nullptr);
    }

    ScreenSolution& screen;
    rt::Point saved;
    std::shared_ptr<rt::FakeDevice> device = std::make_shared<rt::FakeDevice>();
};

TEST_F(ScreenTest, FitsCommonScreens) {
    struct Case {
        double w, h;
        double scale, xOffset, yOffset, scaleX, scaleY;
        bool isPad;
    };
    // The smaller ratio is the scale and the spare space is halved: 2340 x 1080 gives (2340 -
    // 1920) / 2 = 210. For 1024 x 768 the design fills 576 of the height, so the offset is (768 -
    // 576) / 2 = 96.
    const Case cases[] = {
        {1920, 1080, 1, 0, 0, 1, 1, false},
        {3840, 2160, 2, 0, 0, 2, 2, false},
        {2340, 1080, 1, 210, 0, 1.21875, 1, false},                            // 19.5:9 phone
        {1024, 768, 1024.0 / 1920, 0, 96, 1024.0 / 1920, 768.0 / 1080, true},  // 4:3 tablet
        {1920, 1440, 1, 0, 180, 1, 1440.0 / 1080, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        screen.update(c.w, c.h);
        EXPECT_EQ(screen.curW, c.w);
        EXPECT_EQ(screen.curH, c.h);
        EXPECT_DOUBLE_EQ(screen.scale, c.scale);
        EXPECT_DOUBLE_EQ(screen.minScale, c.scale);
        EXPECT_DOUBLE_EQ(screen.xOffset, c.xOffset);
        EXPECT_DOUBLE_EQ(screen.yOffset, c.yOffset);
        EXPECT_DOUBLE_EQ(screen.scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(screen.scaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(screen.maxScale, std::max(c.scaleX, c.scaleY));
        EXPECT_EQ(screen.isPad, c.isPad);
    }
}

TEST_F(ScreenTest, UnusableSizeKeepsTheLastGoodFit) {
    screen.update(2340, 1080);
    int resizes = 0;
    rt::Object owner;
    screen.addListener(
        "count", [&](core::MessageData&) { ++resizes; }, &owner);
    const double bad[][2] = {{0, 1080}, {2340, 0}, {0, 0}, {-5, 100}, {NAN, 1080}, {INFINITY, 1080}};
    // A refused size must neither notify listeners nor disturb the fit, so the values for 2340 x
    // 1080 are still there below.
    for (auto& s : bad) screen.update(s[0], s[1]);
    EXPECT_EQ(resizes, 0);
    EXPECT_EQ(screen.curW, 2340);
    EXPECT_DOUBLE_EQ(screen.scale, 1);
    EXPECT_DOUBLE_EQ(screen.xOffset, 210);
    EXPECT_TRUE(std::isfinite(screen.scaleX) && std::isfinite(screen.scaleY));
    screen.init(0, 0);  // a broken design size would divide by zero on the next fit
    screen.update(1920, 1080);
    EXPECT_DOUBLE_EQ(screen.scale, 1);
    // The lambda refers to locals, and the fixture's destructor calls update once more, so it must
    // be gone by then.
    screen.removeListener("count", &owner);
}

TEST_F(ScreenTest, DragLiftFollowsDpiAndIsSetAfterTheBroadcast) {
    device->dpiValue = 326;
    std::vector<double> seen;
    rt::Object owner;
    screen.addListener(
        "lift",
        [&](core::MessageData& d) {
            EXPECT_EQ(d.message, "RESIZE");
            seen.push_back(screen.dragOffsetY);
        },
        &owner);
    screen.update(1920, 1080);
    EXPECT_NEAR(screen.dragOffsetY, -70.56, 0.01);
    screen.update(2340, 1080);
    EXPECT_EQ(seen, (std::vector<double>{0, screen.dragOffsetY}));  // the first fit's listener reads 0
    device->dpiValue = 72;
    screen.update(2340, 1080);
    EXPECT_EQ(screen.dragOffsetY, 0);
    device->dpiValue = 50;
    screen.update(2340, 1080);
    EXPECT_EQ(screen.dragOffsetY, 0);
    screen.removeListener("lift", &owner);
}

TEST_F(ScreenTest, CornersAndViewportInAContainersCoordinates) {
    screen.update(2340, 1080);
    auto root = std::make_shared<rt::Sprite>();  // stands for the stage
    auto floor = std::make_shared<rt::Sprite>();
    floor->setX(-500);
    root->addChild(floor);
    // The floor is shifted by -500, so screen x 0 lies at 500 inside it and the right edge at 2340
    // + 500 = 2840.
    rt::Rect view = screen.getViewport(floor.get());
    EXPECT_DOUBLE_EQ(view.x, 500);
    EXPECT_DOUBLE_EQ(view.y, 0);
    EXPECT_DOUBLE_EQ(view.width, 2340);
    EXPECT_DOUBLE_EQ(view.height, 1080);
    EXPECT_EQ(screen.getTopRight(floor.get()), (rt::Point{2840, 0}));
    EXPECT_EQ(screen.getBottomLeft(nullptr), (rt::Point{0, 1080}));

    auto scaled = std::make_shared<rt::Sprite>();
    scaled->setScale(0.5);
    root->addChild(scaled);
    // Half scale doubles the coordinates: 2340 / 0.5 = 4680 and 1080 / 0.5 = 2160.
    EXPECT_EQ(screen.getBottomRight(scaled.get()), (rt::Point{4680, 2160}));
}

}  // namespace
