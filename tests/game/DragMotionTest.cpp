// The items' own motion: falls with bounces, breaking after a long fall,
// rising, sliding, completions and self-release, and the hand's size limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>

#include "ItemFixture.h"
#include "ui/base/DropContainer.h"

using testbed::ProbeItem;

namespace {

class DragMotionTest : public testbed::ItemFixture {
protected:
    struct Path {
        std::vector<double> ys;
        double maxSpeed = 0;  // units per ms between frames
    };
    // Frames of dt until the motion list is empty (or the limit).
    Path runUntilStill(ProbeItem& item, uint32_t dt, int limit = 400) {
        Path path;
        double last = item.y();
        for (int i = 0; i < limit && !item.propsVo.empty(); ++i) {
            frame(dt);
            path.ys.push_back(item.y());
            path.maxSpeed = std::max(path.maxSpeed, std::abs(item.y() - last) / dt);
            last = item.y();
        }
        return path;
    }
};

TEST_F(DragMotionTest, FallsLandAndBounceByTheirSpeed) {
    struct Case {
        double drop;
        uint32_t dt;
        bool bounces;
    };
    // From rest, 100 units reach ~0.9 units/ms: half of that ends the fall at
    // once. 300 units reach well over 1 unit/ms: the item bounces.
    const Case cases[] = {{100, 16, false}, {100, 33, false}, {300, 16, true}, {300, 33, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drop << " units in frames of " << c.dt << " ms");
        auto item = addItem(*scene, 500, 200);
        frame(c.dt);
        item->moveBy(0, c.drop);
        Path path = runUntilStill(*item, c.dt);
        ASSERT_TRUE(item->propsVo.empty());
        EXPECT_EQ(item->y(), 200 + c.drop);
        EXPECT_EQ(item->x(), 500);
        EXPECT_LE(*std::max_element(path.ys.begin(), path.ys.end()), 200 + c.drop);  // never below the target
        bool flewBack = false;
        for (size_t i = 1; i < path.ys.size(); ++i)
            if (path.ys[i] < path.ys[i - 1]) flewBack = true;
        EXPECT_EQ(flewBack, c.bounces);
        EXPECT_LT(std::abs(item->yspeed), 0.5);
        scene->removeChild(item.get());
    }
}

TEST_F(DragMotionTest, BreakableItemsBreakOnlyAfterAFallOfMoreThan200) {
    auto far = addItem(*scene, 500, 100);
    far->breakable = true;
    auto near = addItem(*scene, 800, 100);
    near->breakable = true;
    frame(20);
    far->moveBy(0, 250);
    near->moveBy(0, 200);
    runUntilStill(*far, 20);
    runUntilStill(*near, 20);
    EXPECT_EQ(far->breakups, 1);
    EXPECT_GT(far->y(), 350);  // stays just past its target
    EXPECT_LT(far->y(), 380);
    EXPECT_EQ(near->breakups, 0);
    EXPECT_EQ(near->y(), 300);
    // A long fall of an item that cannot break only bounces.
    auto sturdy = addItem(*scene, 1100, 100);
    frame(20);
    sturdy->moveBy(0, 600);
    runUntilStill(*sturdy, 20);
    EXPECT_EQ(sturdy->breakups, 0);
    EXPECT_EQ(sturdy->y(), 700);
}

TEST_F(DragMotionTest, RisingItemsNeverExceedFourUnitsPerMillisecond) {
    auto balloon = addItem(*scene, 500, 1000);
    balloon->gravity = -1;
    frame(40);
    balloon->moveTo(500, -3000);
    Path path = runUntilStill(*balloon, 40, 2000);
    EXPECT_TRUE(balloon->propsVo.empty());
    EXPECT_EQ(balloon->y(), -3000);
    EXPECT_LE(path.maxSpeed, 4.0 + 1e-9);
    EXPECT_GE(path.maxSpeed, 4.0 - 1e-9);  // reached the limit
}

TEST_F(DragMotionTest, TargetsOnTheWrongSideAreReachedAtTheNextStep) {
    auto item = addItem(*scene, 500, 600);
    frame(20);
    item->yspeed = 2;  // falling fast
    item->moveTo(500, 300);
    EXPECT_EQ(item->yspeed, 0);
    frame(20);
    EXPECT_EQ(item->y(), 300);
    EXPECT_TRUE(item->propsVo.empty());
}

TEST_F(DragMotionTest, SlidesAtOneUnitPerMillisecondAndCompletesOnce) {
    auto item = addItem(*scene, 500, 600);
    frame(20);
    std::vector<int> calls;
    item->moveTo(550, 600,
                 [&](const std::vector<std::any>& params) { calls.push_back(std::any_cast<int>(params.at(0))); },
                 item.get(), {7});
    frame(20);
    EXPECT_EQ(item->x(), 520);
    frame(20);
    EXPECT_EQ(item->x(), 540);
    EXPECT_TRUE(calls.empty());
    frame(20);
    EXPECT_EQ(item->x(), 550);
    EXPECT_EQ(calls, std::vector<int>{7});
    frames(5, 20);
    EXPECT_EQ(calls.size(), 1u);

    // A new move without a completion cancels the pending one.
    item->moveTo(
        600, 600, [&](const std::vector<std::any>&) { calls.push_back(-1); }, item.get());
    item->moveTo(560, 600);
    frames(10, 20);
    EXPECT_EQ(calls.size(), 1u);

    // A completion whose object is gone is never called.
    auto owner = std::make_shared<ProbeItem>();
    item->moveBy(
        10, 0, [&](const std::vector<std::any>&) { calls.push_back(-2); }, owner.get());
    owner.reset();
    frames(10, 20);
    EXPECT_EQ(calls.size(), 1u);

    // stopMove keeps the completion: it runs on the next step.
    item->moveBy(
        300, 0, [&](const std::vector<std::any>&) { calls.push_back(3); }, item.get());
    frame(20);
    item->stopMove();
    double stopped = item->x();
    frames(3, 20);
    EXPECT_EQ(calls, (std::vector<int>{7, 3}));
    EXPECT_EQ(item->x(), stopped);
}

TEST_F(DragMotionTest, PressedWhileMovingToAReleaseItLetsGoAtTheNextStep) {
    auto seat = std::make_shared<ui::base::DropContainer>();
    scene->addChild(seat);
    auto item = addItem(*scene, 500, 600);
    frame(20);
    item->moveToAndRelease({900, 600}, seat.get());
    frames(2, 20);
    ASSERT_EQ(probe.count("drag_drop"), 0u);
    press(kMouse, item->x(), 550);  // SELECTED stops the move
    EXPECT_EQ(probe.count("drag_drop"), 0u);
    frame(20);
    ASSERT_EQ(probe.count("drag_drop"), 1u);
    const auto& seen = probe.seen.back();
    EXPECT_EQ(seen.lastHandler, static_cast<ui::base::IDropHandler*>(seat.get()));
    EXPECT_EQ(seen.record->view.get(), item.get());
    EXPECT_EQ(seen.record->touchedId, 0);
    EXPECT_LT(item->x(), 900);

    // An empty release move lets go at the first step, naming no handler.
    item->moveByAndRelease({0, 0});
    frame(20);
    EXPECT_EQ(probe.count("drag_drop"), 2u);
    EXPECT_EQ(probe.seen.back().lastHandler, nullptr);
    release(kMouse, item->x(), 550);
}

TEST_F(DragMotionTest, HandsShrinkItemsToTheirLimit) {
    struct Case {
        double width;
        double scale;  // after "inHand"
    };
    // Held at 1.2, measured unscaled in its own units (width / 1.2) against 50.
    const Case cases[] = {{100, 0.6}, {40, 1.2}, {60, 1.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto item = addItem(*scene, 500, 600, c.width, 80.0);
        frame(20);
        item->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
        frames(10, 20);
        ASSERT_DOUBLE_EQ(item->scaleX(), 1.2);
        item->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));  // starts the way back to 1
        item->doAction(vo::ItemAction(vo::ItemAction::IN_HAND));    // and the hand stops it
        frames(10, 20);
        EXPECT_DOUBLE_EQ(item->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(item->scaleY(), c.scale);
        scene->removeChild(item.get());
    }
}

}  // namespace
