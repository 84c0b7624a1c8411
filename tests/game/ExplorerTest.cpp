// The explorer view: its package loaded when made, the fit to the screen's
// height, the veil and the beam composited as one layer, the flashlight
// dragged by one finger, the back button; and pictures of it to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/game/ItemFixture.h"
#include "rt/assets/Packages.h"
#include "rt/render/Renderer.h"
#include "ui/ExplorerWrapper.h"

namespace {

using ui::ExplorerWrapper;

// Drives the explorer view on the test stage: the fixture points the package root at the test
// assets, makes the view, runs frames until its package has arrived, then sends it screen sizes
// and finger events. A test calls show() itself, since a loaded view stays hidden until asked, and
// show() is also what refits it after a size change. The package root and mode are static state
// shared by the whole process, so the destructor puts them back even when an ASSERT leaves a test
// early.
class ExplorerTest : public testbed::ItemFixture {
protected:
    ExplorerTest() {
        savedRoot_ = rt::Packages::root();
        rt::Packages::setRoot(ASSETS_DIR);
    }
    ~ExplorerTest() override {
        rt::Packages::setMode(rt::Packages::Mode::Normal);
        rt::Packages::setRoot(savedRoot_);
    }
    // Returns the view after two frames, still hidden. The game may be null if the package failed
    // to load, so callers check it before use.
    std::shared_ptr<ExplorerWrapper> loaded() {
        auto view = std::make_shared<ExplorerWrapper>();
        stage.addChild(view);
        frames(2);
        return view;
    }
    // The stage and the screen singleton each hold the size and must agree; a view already made
    // takes up the new fit at its next show().
    void screenSize(int w, int h) {
        stage.setSize(w, h);
        controller::ScreenSolution::getInstance().update(w, h);
    }
    // Bounds are taken in stage coordinates because press() and move() take those, whatever the
    // view's own scale and offset.
    rt::Point centreOf(rt::DisplayObject& o) {
        rt::Rect b = o.getBounds(&stage);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

private:
    std::string savedRoot_;
};

TEST_F(ExplorerTest, ShowsNothingUntilLoadedThenFitsTheScreensHeight) {
    auto view = std::make_shared<ExplorerWrapper>();
    stage.addChild(view);
    // This early call is not remembered: after the load below the view is still hidden and needs
    // another show().
    view->show();  // right after start-up: still loading
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(view->game());
    frames(2);
    ASSERT_TRUE(view->game()) << "package explorerGame missing in " << ASSETS_DIR;
    EXPECT_FALSE(view->visible());

    struct Case {
        int w, h;
        double scale, x;
    };
    // The scale is height / 1080 and x centres the 1920 wide design: at 1440 wide, 720 - 960 =
    // -240 crops both sides, at 2400, 1200 - 960 = 240 leaves a margin on both.
    for (const Case& c : {Case{1920, 1080, 1, 0}, Case{1440, 1080, 1, -240}, Case{2400, 1080, 1, 240},
                          Case{1024, 768, 768.0 / 1080, 512 - 1920 * (768.0 / 1080) / 2}}) {
        screenSize(c.w, c.h);
        view->show();
        EXPECT_TRUE(view->visible());
        EXPECT_NEAR(view->scaleX(), c.scale, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(view->scaleY(), c.scale, 1e-9);
        EXPECT_NEAR(view->x(), c.x, 1e-9) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(view->y(), 0);
        // The back button 92 right of and 85 below the screen's top-left corner, in design units.
        auto back = view->game()->getChildByName("btnBack");
        // The screen's corner in the view's units: at 1440x1080 it is (240, 0), so the button
        // belongs at (332, 85).
        rt::Point corner = view->globalToLocal({0, 0});
        EXPECT_NEAR(back->x(), corner.x + 92, 1e-9);
        EXPECT_NEAR(back->y(), corner.y + 85, 1e-9);
        // The veil covers the whole screen.
        auto veil = view->game()->getChildByName("veilGroup");
        ASSERT_TRUE(veil);
        rt::Rect covered = std::static_pointer_cast<rt::Container>(veil)->getChildByName("veil")->getBounds(&stage);
        EXPECT_NEAR(covered.x, 0, 1e-6);
        EXPECT_NEAR(covered.width, c.w, 1e-6);
        EXPECT_NEAR(covered.height, c.h, 1e-6);
    }
}

TEST_F(ExplorerTest, TheVeilAndTheBeamAreOneLayerBelowTheFlashlightAndTheBackButton) {
    auto view = loaded();
    auto* game = view->game();
    ASSERT_TRUE(game);
    // Children are counted from the end because the last one is drawn on top; whatever art lies
    // below the veil does not matter here.
    const int n = game->numChildren();
    EXPECT_EQ(game->getChildAt(n - 1)->name(), "btnBack");
    EXPECT_EQ(game->getChildAt(n - 2)->name(), "lamp");
    auto group = std::dynamic_pointer_cast<rt::Container>(game->getChildAt(n - 3));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->blendMode(), rt::BlendMode::Layer);
    ASSERT_EQ(group->numChildren(), 2);
    EXPECT_EQ(group->getChildAt(0)->name(), "veil");
    EXPECT_EQ(group->getChildAt(1)->name(), "explorerView");
    // Alpha blending works on the layer of its parent, so the beam has to share the Layer group
    // with the veil, and come after it, to change the veil alone and not the picture beneath.
    EXPECT_EQ(group->getChildAt(1)->blendMode(), rt::BlendMode::Alpha);
    auto lamp = game->getChildByName("lamp");
    auto beam = group->getChildAt(1);
    EXPECT_DOUBLE_EQ(view->lampOffset().x, beam->x() - lamp->x());
    EXPECT_DOUBLE_EQ(view->lampOffset().y, beam->y() - lamp->y());
}

TEST_F(ExplorerTest, OneFingerDragsTheFlashlightAndTheBeamFollowsAtItsOffset) {
    useTouch();
    auto view = loaded();
    ASSERT_TRUE(view->game());
    view->show();
    auto lamp = view->game()->getChildByName("lamp");
    auto beam = std::static_pointer_cast<rt::Container>(view->game()->getChildByName("veilGroup"))
                    ->getChildByName("explorerView");
    // Copied as numbers, since the lamp itself moves during the drag. Finger travel is compared
    // with lamp travel directly, which holds while the view's scale is 1.
    const rt::Point start{lamp->x(), lamp->y()};
    rt::Point at = centreOf(*lamp);
    press(1, at.x, at.y);
    press(2, 1800, 100);  // a second finger elsewhere
    frame();
    move(1, at.x + 300, at.y - 200);
    // The second finger's long move must leave the lamp with the first finger.
    move(2, 100, 900);
    frame();
    EXPECT_NEAR(lamp->x(), start.x + 300, 1e-6);
    EXPECT_NEAR(lamp->y(), start.y - 200, 1e-6);
    EXPECT_NEAR(beam->x(), lamp->x() + view->lampOffset().x, 1e-6);
    EXPECT_NEAR(beam->y(), lamp->y() + view->lampOffset().y, 1e-6);
    // Unbounded: it follows the finger off the picture too.
    move(1, -500, at.y);
    frame();
    EXPECT_LT(lamp->x(), 0);
    release(1, -500, at.y);
    frame();
    const double leftAt = lamp->x();
    // The finger that dragged has been lifted, so its further moves must not reach the lamp.
    move(1, 900, 500);
    frame();
    EXPECT_DOUBLE_EQ(lamp->x(), leftAt);
    release(2, 100, 900);
    frame();

    // The back button hides the view at a press; the next showing finds the flashlight where it was left.
    auto back = view->game()->getChildByName("btnBack");
    rt::Point b = centreOf(*back);
    press(3, b.x, b.y);
    frame();
    EXPECT_FALSE(view->visible());
    release(3, b.x, b.y);
    frame();
    view->show();
    EXPECT_TRUE(view->visible());
    EXPECT_DOUBLE_EQ(lamp->x(), leftAt);
}

TEST_F(ExplorerTest, AMissingPackageLeavesTheViewEmptyForTheRun) {
    // Set before the view is made, because the constructor is what starts the load.
    rt::Packages::setMode(rt::Packages::Mode::Fail);
    auto view = loaded();
    EXPECT_FALSE(view->game());
    EXPECT_EQ(view->numChildren(), 0);
    view->show();
    EXPECT_FALSE(view->visible());
}

// --- pictures of the explorer view, to look at ---

TEST_F(ExplorerTest, Shots) {
    const auto dir = std::filesystem::path(ASSETS_DIR).parent_path() / "explorer_shots";
    std::filesystem::create_directories(dir);
    auto view = loaded();
    ASSERT_TRUE(view->game());
    auto lamp = view->game()->getChildByName("lamp");
    auto beam = std::static_pointer_cast<rt::Container>(view->game()->getChildByName("veilGroup"))
                    ->getChildByName("explorerView");
    struct Shot {
        const char* name;
        int w, h;
        rt::Point beamAt;  // where the light falls on the wall
    };
    for (const Shot& s : {Shot{"explorer_16x9", 1920, 1080, {1240, 300}}, Shot{"explorer_4x3", 1440, 1080, {400, 460}}}) {
        screenSize(s.w, s.h);
        // Called after the resize, so that the picture is fitted to this shot's screen.
        view->show();
        beam->setPosition(s.beamAt.x, s.beamAt.y);
        // Setting positions directly bypasses the drag that keeps the two together, so the lamp is
        // worked back from the beam: the offset is beam minus lamp.
        lamp->setPosition(s.beamAt.x - view->lampOffset().x, s.beamAt.y - view->lampOffset().y);
        frame();
        EXPECT_TRUE(rt::Renderer::writeStagePng(stage, (dir / (std::string(s.name) + ".png")).string()));
    }
}

}  // namespace
