#include <gtest/gtest.h>

#include <memory>

#include "../support/ShapeFixtures.h"
#include "rt/display/Container.h"
#include "rt/display/Damage.h"
#include "rt/display/Stage.h"

using namespace rt;

namespace {

// A scene whose part from (100, 0) to (200, 100) is watched, as a live
// preview of it would.
struct Watching : ::testing::Test {
    Stage stage{400, 300};
    std::shared_ptr<Sprite> floor = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Shape> inside = rt_test::rect(0, 0, 20, 20, 0xFF0000);
    std::shared_ptr<Shape> outside = rt_test::rect(0, 0, 20, 20, 0x00FF00);
    void SetUp() override {
        stage.addChild(floor);
        floor->addChild(group);
        group->setPosition(100, 0);
        group->addChild(inside);
        outside->setPosition(300, 200);
        floor->addChild(outside);
        damage::watch(*floor, {100, 0, 100, 100});
    }
    void TearDown() override { damage::unwatch(floor.get()); }
    // Whether the count moved since the last look.
    uint64_t last = 0;
    bool changed() {
        uint64_t now = damage::changesUnder(*floor);
        bool moved = now != last;
        last = now;
        return moved;
    }
};

}  // namespace

TEST_F(Watching, ChangesInTheAreaCountWhereverTheyStart) {
    changed();
    EXPECT_FALSE(changed());  // nothing happened
    inside->setAlpha(0.5);
    EXPECT_TRUE(changed());
    outside->setY(220);  // away from the area: not counted
    EXPECT_FALSE(changed());
    outside->setPosition(150, 50);  // into it: counted by where it lands
    EXPECT_TRUE(changed());
    outside->setPosition(300, 200);  // out of it: counted by where it was
    EXPECT_TRUE(changed());
    group->removeChild(inside.get());
    EXPECT_TRUE(changed());
    group->addChild(inside);
    EXPECT_TRUE(changed());
    floor->graphics().beginFill(0x0000FF);  // the branch's own drawing
    floor->graphics().drawRect(120, 10, 30, 30);
    EXPECT_TRUE(changed());
    // Off the stage too: the preview draws the branch wherever it is.
    stage.removeChild(floor.get());
    inside->setRotation(30);
    EXPECT_TRUE(changed());
}

TEST_F(Watching, TheBranchOwnPlaceAndOtherBranchesCountNothing) {
    changed();
    floor->setX(-250);  // a scroll of the whole floor
    floor->setAlpha(0.5);
    auto other = std::make_shared<Sprite>();
    stage.addChild(other);
    other->addChild(rt_test::rect(100, 0, 50, 50, 0x0000FF));
    EXPECT_FALSE(changed());
    auto elsewhere = std::make_shared<Sprite>();
    EXPECT_EQ(damage::changesUnder(*elsewhere), 0u);  // not watched
}

TEST_F(Watching, EveryWatcherUnwatchesItsOwn) {
    damage::watch(*floor, {0, 0, 10, 10});
    damage::unwatch(floor.get());
    changed();
    inside->setAlpha(0.3);
    EXPECT_TRUE(changed());  // still watched by the first
    damage::unwatch(floor.get());
    EXPECT_EQ(damage::changesUnder(*floor), 0u);
    damage::watch(*floor, {100, 0, 100, 100});  // for TearDown
}
