/*
 * Checks which display changes count as visible and which parts of the screen they mark for
 * repainting. A test builds a Scene, changes it and calls damage::take(), which returns what has
 * gathered since the last call and starts afresh. Tests that need extra preparation therefore take
 * once before the change they look at. The expected boxes are left, top, right, bottom, with right
 * and bottom just past the last pixel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../support/ShapeFixtures.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Damage.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"

namespace {

using rt::PixelRect;

// The shape is drawn at its own origin and placed by its position, so square(10, 10, 20) has the
// box {10, 10, 30, 30}.
std::shared_ptr<rt::Shape> square(double x, double y, double side) {
    auto s = rt_test::rect(0, 0, side, side, 0xFF0000);
    s->setPosition(x, y);
    return s;
}

// The box must lie inside a single rect; two rects that cover it only together do not pass. A
// whole-screen region covers everything.
bool covers(const rt::damage::Region& r, const PixelRect& box) {
    if (r.whole) return true;
    for (const auto& b : r.rects)
        if (b.meet(box) == box) return true;
    return false;
}

// Holds one object that shows and three things that cannot: a shape under an invisible parent, a
// shape whose parent is not on the stage, and bitmap data no Bitmap uses.
struct Scene {
    rt::Stage stage{400, 300};
    std::shared_ptr<rt::Sprite> hidden = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> offStage = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> shown = square(10, 10, 20);
    std::shared_ptr<rt::Shape> underHidden = square(100, 100, 20);
    std::shared_ptr<rt::Shape> away = square(50, 50, 20);
    std::shared_ptr<rt::BitmapData> painted = std::make_shared<rt::BitmapData>(8, 8);
    Scene() {
        stage.addChild(shown);
        hidden->setVisible(false);
        hidden->addChild(underHidden);
        stage.addChild(hidden);
        offStage->addChild(away);
        // Drops the damage made by building the scene, and makes this the stage last taken, so
        // that the next take() reports just the test's change.
        rt::damage::take(stage);
    }
};

TEST(Damage, ChangesThatCannotShowCountNothing) {
    struct Case {
        std::string what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"a clip under a hidden parent moves", [](Scene& s) { s.underHidden->setX(140); }},
        {"a hidden child gets a new picture", [](Scene& s) { s.underHidden->graphics().drawRect(0, 0, 5, 5); }},
        {"an object off the stage moves", [](Scene& s) { s.away->setPosition(70, 80); }},
        {"a child joins a branch off the stage", [](Scene& s) { s.offStage->addChild(square(0, 0, 4)); }},
        {"a value is written again",
         [](Scene& s) {
             // These are the values the shape already has, so the setters must notice that nothing
             // differs.
             s.shown->setPosition(10, 10);
             s.shown->setAlpha(1);
             s.shown->setVisible(true);
             s.shown->setRotation(0);
             s.shown->setScale(1);
         }},
        {"bitmap data nobody shows is painted", [](Scene& s) { s.painted->fill(0xFF00FF00); }},
        {"a hidden object is moved", [](Scene& s) { s.hidden->setX(30); }},
    };
    for (const auto& c : cases) {
        Scene s;
        // The counter is static and runs on across scenes, so it is compared with its value before
        // the change and not with zero.
        uint64_t before = rt::DisplayObject::changeCount();
        c.change(s);
        EXPECT_EQ(rt::DisplayObject::changeCount(), before) << c.what;
        EXPECT_TRUE(rt::damage::take(s.stage).empty()) << c.what;
    }
}

TEST(Damage, AChangeThatShowsGivesTheBoxesBeforeAndAfter) {
    Scene s;
    uint64_t before = rt::DisplayObject::changeCount();
    s.shown->setX(200);
    s.shown->setX(250);  // a second change adds nothing new: the first box is kept
    EXPECT_GT(rt::DisplayObject::changeCount(), before);
    auto region = rt::damage::take(s.stage);
    ASSERT_FALSE(region.whole);
    EXPECT_TRUE(covers(region, {10, 10, 30, 30}));
    EXPECT_TRUE(covers(region, {250, 10, 270, 30}));
    long long area = 0;
    for (const auto& r : region.rects) area += r.area();
    // The limit is 2 * 576 + 4096 = 5248 pixels. The two boxes need 800, which leaves room for
    // margins and merging, while the full 400x300 screen would be 120000.
    EXPECT_LT(area, 2 * 24 * 24 + 64 * 64);  // two small boxes, not the screen
    EXPECT_TRUE(rt::damage::take(s.stage).empty());
}

TEST(Damage, ShowingHidingAddingAndRemovingCoverWhereTheObjectIs) {
    struct Case {
        std::string what;
        std::function<void(Scene&)> change;
        // Where the object is or was on the stage. For the changed picture this joins old and new
        // drawing: x from 10 to 30 and from 40 to 50 gives {10, 10, 50, 30}.
        PixelRect box;
    } cases[] = {
        {"a hidden branch is shown", [](Scene& s) { s.hidden->setVisible(true); }, {100, 100, 120, 120}},
        {"a shown object is hidden", [](Scene& s) { s.shown->setVisible(false); }, {10, 10, 30, 30}},
        {"an object is removed", [](Scene& s) { s.stage.removeChild(s.shown.get()); }, {10, 10, 30, 30}},
        {"a branch joins the stage", [](Scene& s) { s.stage.addChild(s.offStage); }, {50, 50, 70, 70}},
        {"its picture changes", [](Scene& s) { s.shown->graphics().drawRect(30, 0, 10, 10); }, {10, 10, 50, 30}},
        {"shown bitmap data is painted",
         [](Scene& s) {
             auto b = std::make_shared<rt::Bitmap>(s.painted);
             b->setPosition(300, 200);
             s.stage.addChild(b);
             // Adding the bitmap is damage at the same place, so it is taken away first; otherwise
             // the fill could go unnoticed and the case still pass.
             rt::damage::take(s.stage);
             s.painted->fill(0xFF00FF00);
         },
         {300, 200, 308, 208}},
    };
    for (const auto& c : cases) {
        Scene s;
        c.change(s);
        auto region = rt::damage::take(s.stage);
        EXPECT_FALSE(region.empty()) << c.what;
        EXPECT_FALSE(region.whole) << c.what;
        EXPECT_TRUE(covers(region, c.box)) << c.what;
    }
}

TEST(Damage, TheStageResizedOrTooManyChangesMeanTheWholeScreen) {
    Scene s;
    s.stage.setSize(500, 300);
    EXPECT_TRUE(rt::damage::take(s.stage).whole);
    // The remainder keeps each square within the stage, so all 5000 additions are changes that
    // show.
    for (int i = 0; i < 5000; ++i) s.stage.addChild(square(i % 400, 0, 1));
    EXPECT_TRUE(rt::damage::take(s.stage).whole);
    // Another stage than the one last taken: nothing is known of its screen.
    rt::Stage other(100, 100);
    EXPECT_TRUE(rt::damage::take(other).whole);
}

TEST(Damage, TextKeepsALineAroundItsBox) {
    Scene s;
    auto t = std::make_shared<rt::TextField>();
    t->setBox({0, 0, 50, 20});
    t->setSize(10);
    t->setPosition(100, 50);
    s.stage.addChild(t);
    rt::damage::take(s.stage);
    t->setText("hello");
    t->setText("hello");
    auto region = rt::damage::take(s.stage);
    // The field's box on the stage is {100, 50, 150, 70}. The region must reach 10 pixels further
    // on each side, as much as the text size, for glyphs that stick out of the box.
    EXPECT_TRUE(covers(region, {90, 40, 160, 80}));
}

}  // namespace
