// The tap-or-drag decision of a press on an item, its birth place and rebirth.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "rt/core/Trace.h"

using testbed::ProbeItem;
using Strings = std::vector<std::string>;

namespace {

class DragDecisionTest : public testbed::ItemFixture {};

TEST_F(DragDecisionTest, PressBecomesDragAfter80MsOrTwentyDesignUnits) {
    struct Case {
        const char* what;
        double stageWidth;  // sets the screen model's scale (1920: 1, 960: 0.5)
        int heldFrames;     // frames of 20 ms before the move
        double moveX;       // stage pixels, 0: no move
        bool drag;
    };
    const Case cases[] = {
        {"released after 60 ms", 1920, 3, 0, false},
        {"held exactly 80 ms", 1920, 4, 0, false},
        {"held 100 ms", 1920, 5, 0, true},
        {"moved 20 units", 1920, 1, 20, false},
        {"moved 21 units", 1920, 1, 21, true},
        {"half scale, 12 px are 24 units", 960, 1, 12, true},
        {"half scale, 9 px are 18 units", 960, 1, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller::ScreenSolution::getInstance().update(c.stageWidth, c.stageWidth * 9 / 16);
        probe.seen.clear();
        auto item = addItem(*scene, 400, 600);
        frame(20);
        press(kMouse, 400, 550);
        frames(c.heldFrames, 20);
        if (c.moveX != 0) move(kMouse, 400 + c.moveX, 550);
        bool dragged = probe.count("drag_start") == 1;
        EXPECT_EQ(dragged, c.drag);
        release(kMouse, 400 + c.moveX, 550);
        frames(10, 20);  // the 0.2 s scale tweens end
        if (c.drag) {
            EXPECT_EQ(item->actions, Strings{"SELECTED"});
            EXPECT_DOUBLE_EQ(item->scaleX(), 1.2);  // held: the game activity owns it now
            ASSERT_EQ(probe.seen.size(), 1u);
            const auto& record = *probe.seen[0].record;
            EXPECT_EQ(record.view.get(), item.get());
            EXPECT_EQ(record.touchedId, -9999);
            EXPECT_EQ(record.curPoint, (rt::Point{400, 550}));
            EXPECT_EQ(record.touchedPoint, (rt::Point{400, 550}));
            EXPECT_EQ(probe.seen[0].lastHandler, nullptr);
        } else {
            EXPECT_EQ(item->actions, (Strings{"SELECTED", "RELEASED"}));
            EXPECT_EQ(probe.count("drag_start"), 0u);
            EXPECT_DOUBLE_EQ(item->scaleX(), 1);
        }
        EXPECT_FALSE(item->hasPendingPress());
        scene->removeChild(item.get());
    }
}

TEST_F(DragDecisionTest, PressStopsAtTheItemAndListensOnlyUntilTheDecision) {
    int scenePresses = 0;
    scene->listen(rt::PointerEvent::MOUSE_DOWN, [&](rt::Event&) { ++scenePresses; });
    auto item = addItem(*scene, 400, 600);
    frame(20);
    press(kMouse, 400, 550);
    EXPECT_EQ(scenePresses, 0);
    EXPECT_TRUE(item->hasPendingPress());
    EXPECT_EQ(item->bornInfo->props.x, 400);
    release(kMouse, 400, 550);
    EXPECT_FALSE(item->hasPendingPress());
    // Later ticks and moves are no longer heard.
    frames(10, 20);
    move(kMouse, 900, 900);
    EXPECT_EQ(probe.count("drag_start"), 0u);
    // A press beside the item goes to the scene.
    press(kMouse, 50, 50);
    release(kMouse, 50, 50);
    EXPECT_EQ(item->actions, (Strings{"SELECTED", "RELEASED"}));
}

TEST_F(DragDecisionTest, OtherFingersNeverDisturbAPendingPress) {
    useTouch();
    auto item = addItem(*scene, 400, 600);
    frame(20);
    press(1, 400, 550);
    press(2, 1200, 300);
    move(2, 1600, 300);  // 400 px, but another finger
    release(2, 1600, 300);
    EXPECT_TRUE(item->hasPendingPress());
    EXPECT_EQ(probe.count("drag_start"), 0u);
    release(1, 401, 550);
    EXPECT_EQ(item->actions, (Strings{"SELECTED", "RELEASED"}));

    // The same with a drag: only the first finger's move counts.
    press(1, 400, 550);
    move(2, 400, 900);
    EXPECT_EQ(probe.count("drag_start"), 0u);
    move(1, 400, 600);
    ASSERT_EQ(probe.count("drag_start"), 1u);
    EXPECT_EQ(probe.seen[0].record->touchedId, 1);
}

TEST_F(DragDecisionTest, HandedOutItemStartsADragAtOnceWithoutBirthPlace) {
    auto item = addItem(*scene, 400, 600);
    rt::PointerEvent pressEvent(rt::PointerEvent::MOUSE_DOWN, 700, 650, rt::kMousePointerId);
    item->prepare4Drag(pressEvent);
    EXPECT_TRUE(pressEvent.propagationStopped());
    ASSERT_EQ(probe.count("drag_start"), 1u);
    EXPECT_EQ(probe.seen[0].record->curPoint, (rt::Point{700, 650}));
    EXPECT_EQ(probe.seen[0].record->touchedId, -9999);
    EXPECT_TRUE(item->actions.empty());
    EXPECT_FALSE(item->bornInfo.has_value());
}

TEST_F(DragDecisionTest, BirthPlaceIsTheFirstPressAndRebirthDropsBackOntoIt) {
    auto tray = std::make_shared<rt::Sprite>();
    tray->setPosition(100, 100);
    scene->addChild(tray);
    auto other = std::make_shared<rt::Sprite>();
    scene->addChild(other);
    auto item = addItem(*tray, 300, 500);
    // Foot lines around the birth point: the reborn item goes between them.
    auto back = addItem(*tray, 600, 450);
    auto front = addItem(*tray, 800, 550);
    item->setRotation(15);
    frame(20);
    press(kMouse, 400, 550);
    release(kMouse, 400, 550);
    ASSERT_TRUE(item->bornInfo.has_value());

    // Moved elsewhere and pressed again: the birth place stays.
    other->addChild(item);
    item->setPosition(1500, 900);
    frames(10, 20);
    press(kMouse, 1500, 850);
    release(kMouse, 1500, 850);
    frames(10, 20);
    EXPECT_EQ(item->bornInfo->props.x, 300);
    EXPECT_EQ(item->bornInfo->props.y, 500);
    EXPECT_EQ(item->bornInfo->parent.get(), tray.get());

    // Reborn while its pick-up tween still runs: back at scale 1 all the same.
    item->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
    item->setScale(0.3);
    item->reborn();
    EXPECT_EQ(item->resets, 1);
    EXPECT_FALSE(item->visible());
    EXPECT_EQ(item->parent(), tray.get());
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(item->y(), 500);
    EXPECT_EQ(item->scaleX(), 1);
    EXPECT_NEAR(item->rotation(), 15, 1e-9);  // as at the first press, before it was turned upright

    // The wait counts frame-clock time: nothing while the clock is paused.
    core::Ticker::getInstance().setPaused(true);
    frames(100, 40);
    EXPECT_FALSE(item->visible());
    core::Ticker::getInstance().setPaused(false);
    frames(24, 40);  // 960 ms
    EXPECT_FALSE(item->visible());
    frame(40);
    EXPECT_TRUE(item->visible());
    EXPECT_LT(item->y(), 420);  // shown 100 above its birth point, starting to fall
    EXPECT_LT(tray->getChildIndex(back.get()), tray->getChildIndex(item.get()));
    EXPECT_LT(tray->getChildIndex(item.get()), tray->getChildIndex(front.get()));
    double lowest = item->y();
    for (int i = 0; i < 30; ++i) {
        frame(33);
        lowest = std::max(lowest, item->y());
    }
    EXPECT_EQ(item->y(), 500);
    EXPECT_EQ(lowest, 500);
    EXPECT_TRUE(item->propsVo.empty());
    EXPECT_EQ(item->scaleX(), 1);
}

TEST_F(DragDecisionTest, RebirthWithoutBirthRecordOrWithoutRebirthRemovesTheItem) {
    auto never = addItem(*scene, 300, 500);
    never->reborn();
    EXPECT_EQ(never->parent(), nullptr);
    ASSERT_FALSE(rt::Trace::lines().empty());
    EXPECT_EQ(rt::Trace::lines().back(), "[testbed.ProbeItem] Error 没有初始信息");

    auto once = addItem(*scene, 300, 500);
    once->canReborn = false;
    frame(20);
    press(kMouse, 300, 450);
    release(kMouse, 300, 450);
    EXPECT_FALSE(once->bornInfo.has_value());  // nothing to remember
    once->reborn();
    EXPECT_EQ(once->parent(), nullptr);
    // Gone for good: presses no longer reach it.
    ui::base::InteractiveObj* base = once.get();
    EXPECT_FALSE(base->hasListener(rt::PointerEvent::MOUSE_DOWN, base, &ui::base::InteractiveObj::onDown));
}

}  // namespace
