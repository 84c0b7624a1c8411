/*
 * Checks that a control pinned through AutoResize is placed to suit the size given to the shared
 * screen object. The fixture sets a 1920 x 1080 design and puts a layer on a stage; the tests
 * change the screen size and read the control's position. Placement needs the control on the stage
 * and ends when it leaves.
 */
#include <gtest/gtest.h>

#include "controller/AutoResize.h"
#include "controller/ScreenSolution.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"

using controller::AutoResize;
using controller::ScreenSolution;

namespace {

class AutoResizeTest : public ::testing::Test {
protected:
    AutoResizeTest() : screen(ScreenSolution::getInstance()) {
        saved = {screen.curW, screen.curH};
        screen.init(1920, 1080);
        stage->addChild(layer);
    }
    // The screen object outlives the test, so the size found at the start is put back for whatever
    // runs next.
    ~AutoResizeTest() override { screen.update(saved.x, saved.y); }

    std::shared_ptr<rt::Sprite> control(double x, double y) {
        auto c = std::make_shared<rt::Sprite>();
        c->setPosition(x, y);
        return c;
    }

    ScreenSolution& screen;
    rt::Point saved;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(2340, 1080);
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
};

}  // namespace

TEST_F(AutoResizeTest, AxesStretchOrKeepTheirDistanceToAnEdge) {
    screen.update(2340, 1080);  // a phone: 420 wider than the design
    struct Case {
        int type;
        double anchor, expectX;
    } cases[] = {
        {AutoResize::TYPE_RELATIVE, 1920, 2220},  // 120 from the right edge
        {AutoResize::TYPE_RELATIVE, 0, 1800},
        {AutoResize::TYPE_AUTO, 0, 1800 * 1.21875},
    };
    // The width scale is 2340 / 1920 = 1.21875 but the uniform scale stays 1, so the relative rows
    // keep their distances of 120 and 1800 and the last row stretches to 2193.75.
    for (auto& tc : cases) {
        auto c = control(1800, 500);
        AutoResize pin(c);
        pin.setXPolicy(tc.type, tc.anchor);
        layer->addChild(c);  // starts on arrival
        EXPECT_DOUBLE_EQ(c->x(), tc.expectX) << tc.type << " " << tc.anchor;
        layer->removeChild(c.get());
    }
}

TEST_F(AutoResizeTest, BottomAnchorKeepsTheScaledDistanceAndLeavingTheStageEndsIt) {
    auto c = control(100, 1000);  // 80 above the bottom
    layer->addChild(c);
    AutoResize pin(c);
    pin.setYPolicy(AutoResize::TYPE_RELATIVE, 1080);
    pin.setAutoScale(false);
    for (double h : {1080.0, 1440.0}) {
        screen.update(1920, h);
        EXPECT_DOUBLE_EQ(c->y(), h - 80 * screen.scale) << h;
    }
    layer->removeChild(c.get());
    layer->addChild(c);
    // Were the pin still active, this would bring y back to 1000; it stays at 1360.
    screen.update(1920, 1080);
    EXPECT_DOUBLE_EQ(c->y(), 1440 - 80);  // not placed any more
    EXPECT_EQ(pin.target.get(), nullptr);
}
