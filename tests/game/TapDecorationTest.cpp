/*
 * Checks small pieces of scenery: toys that change frame when tapped, a broken piece that gives
 * way to the whole item, a balloon burst that plays once, and a gift box that unwraps. Each is
 * created by class name and placed at the same spot, then driven by pointer events, by item
 * actions or by letting frames pass. Results are read from the current frame, the parent in the
 * scene, the events sent and the number of effect plays. The clock moves only when told to, so
 * holding times are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "MouseTouch.h"
#include "SceneryFixture.h"
#include "events/DragEvent.h"
#include "rt/core/Trace.h"
#include "rt/input/PointerEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/base/BalloonBomb.h"
#include "ui/base/BrokenItem.h"
#include "ui/base/Click2Loop.h"
#include "ui/base/Click2Play.h"
#include "ui/base/GiftBox.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/ItemAction.h"
#include "vo/TouchedPointItem.h"

namespace {

using ui::base::Click2Play;

// Where the decorations stand, and a point on their drawn art.
constexpr double kX = 600, kY = 700;
constexpr double kHitX = kX, kHitY = kY - 80;

// The game's classes and art, each decoration standing at (kX, kY).
class TapDecoration : public testbed::SceneryFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.YouLeChang", "ui.base.Click2Play"); }

    TapDecoration() {
        tapAt = {kHitX, kHitY};
        placeAt = {kX, kY};
    }
};

TEST_F(TapDecoration, PlayStepsToFrameTwoAndItsOneShotBringsItBack) {
    auto toy = add<Click2Play>("ui.base.Click2Play");
    ASSERT_TRUE(toy);
    EXPECT_EQ(toy->className(), "ui.base.Click2Play");
    EXPECT_EQ(toy->currentFrame(), 1);
    EXPECT_FALSE(toy->isPlaying());
    int stagePresses = 0;  // the press is not stopped: the scene may still slide
    stage.listen(
        rt::PointerEvent::MOUSE_DOWN, [&](rt::Event&) { ++stagePresses; }, nullptr);

    tap();
    EXPECT_EQ(toy->currentFrame(), 2);
    EXPECT_EQ(plays("FX_CLICK"), 1);
    EXPECT_EQ(stagePresses, 1);
    // touchPt remembers a press that waits for its release; a completed tap uses it up.
    EXPECT_FALSE(toy->touchPt.has_value());

    // On frame 2 a tap only clicks.
    tap();
    EXPECT_EQ(toy->currentFrame(), 2);
    EXPECT_EQ(plays("FX_CLICK"), 2);

    // The one-shot clip of frame 2 returns the toy to frame 1 at its end, and
    // the toy takes taps again.
    frames(40);
    EXPECT_EQ(toy->currentFrame(), 1);
    EXPECT_FALSE(toy->isPlaying());
    tap();
    EXPECT_EQ(toy->currentFrame(), 2);
}

TEST_F(TapDecoration, LoopShowsTheNextFrameAndWrapsAround) {
    // Held as a Click2Play, so the same tap handling and touchPt can be tested on both classes.
    auto toy = add<Click2Play>("ui.base.Click2Loop");
    ASSERT_TRUE(toy);
    ASSERT_EQ(toy->totalFrames(), 4);
    // Unlike the one-shot toy, this one moves on from whichever frame it shows: from 1 the taps
    // give 2, 3, 4, then back to 1 and on to 2.
    for (int expected : {2, 3, 4, 1, 2}) {
        tap();
        EXPECT_EQ(toy->currentFrame(), expected);
    }
    EXPECT_EQ(plays("FX_CLICK"), 5);
}

TEST_F(TapDecoration, TapIsJudgedInUnscaledStagePixelsWithoutTimeLimit) {
    // A half-size screen must not widen the 30 pixels.
    controller::ScreenSolution::getInstance().update(960, 540);
    auto toy = add<Click2Play>("ui.base.Click2Loop");
    ASSERT_TRUE(toy);
    struct Case {
        double dx, dy;
        uint32_t heldMs;
        bool tap;
    };
    // The limit is the straight distance and 30 itself is outside: 18 and 24 give sqrt(324 + 576)
    // = 30, no tap, while 17.9 and 24 give about 29.94, a tap. The last row shows that even a
    // minute of holding does not matter.
    const Case cases[] = {{25, 0, 0, true},   {29.9, 0, 0, true},  {30, 0, 0, false},  {0, 30, 0, false},
                          {18, 24, 0, false}, {17.9, 24, 0, true}, {5, 5, 60000, true}};
    for (const Case& c : cases) {
        const int before = toy->currentFrame();
        const int clicks = plays("FX_CLICK");
        // A row that was no tap leaves its press behind; starting blank makes the touchPt check
        // below speak for this row alone.
        toy->touchPt.reset();
        // Pressing left of and above the hit point keeps the release on the art: a move of 30 to
        // the right ends at kHitX + 15.
        press(kMouse, kHitX - 15, kHitY - 12);
        clock->advance(c.heldMs);
        release(kMouse, kHitX - 15 + c.dx, kHitY - 12 + c.dy);
        EXPECT_EQ(toy->currentFrame() != before, c.tap) << c.dx << "," << c.dy;
        EXPECT_EQ(plays("FX_CLICK") - clicks, c.tap ? 1 : 0) << c.dx << "," << c.dy;
        // A release that was no tap leaves the press remembered.
        EXPECT_EQ(toy->touchPt.has_value(), !c.tap) << c.dx << "," << c.dy;
    }
}

TEST_F(TapDecoration, OnlyThePressingPointerTapsAndOnlyOnce) {
    device->touch = true;
    // The device flag must be set before init, and the assertion confirms that init picked it up.
    MouseTouch::init();
    ASSERT_TRUE(MouseTouch::isNative);
    auto toy = add<Click2Play>("ui.base.Click2Loop");
    ASSERT_TRUE(toy);

    // A release without a press on the toy does nothing.
    press(3, 100, 100);
    release(3, kHitX, kHitY);
    EXPECT_EQ(toy->currentFrame(), 1);

    press(1, kHitX, kHitY);
    press(2, 1500, 100);
    release(2, kHitX + 2, kHitY);  // another finger ends on the toy
    EXPECT_EQ(toy->currentFrame(), 1);
    // The other finger's release must not use up this press, which still waits for finger 1.
    EXPECT_TRUE(toy->touchPt.has_value());
    release(1, kHitX + 2, kHitY);
    EXPECT_EQ(toy->currentFrame(), 2);
    EXPECT_EQ(toy->touchedId, 1);

    // A second release without a new press is no tap.
    press(4, 1500, 100);
    // Finger 4 went down beside the toy and finger 1 has used up the remembered press, so there is
    // nothing left to complete.
    release(4, kHitX, kHitY);
    EXPECT_EQ(toy->currentFrame(), 2);
    EXPECT_EQ(plays("FX_CLICK"), 1);
}

// The unbroken item the broken piece stands for.
class WholeCup : public ui::base::InteractiveObj {
public:
    void reborn() override { ++reborns; }
    int reborns = 0;
};

TEST_F(TapDecoration, BrokenItemGivesWayToTheWholeItem) {
    auto piece = add<ui::base::BrokenItem>("ui.base.BrokenItem");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->type, 0);
    EXPECT_TRUE(piece->destroyable);
    auto cup = std::make_shared<WholeCup>();
    piece->view = cup;
    std::weak_ptr<ui::base::BrokenItem> weak = piece;
    piece.reset();  // the scene holds the only reference

    // lock holds a temporary reference until the end of the statement, so the piece survives its
    // own removal from the scene while reborn runs and is destroyed right after.
    weak.lock()->reborn();
    EXPECT_EQ(cup->reborns, 1);
    // WholeCup only counts the call and does not add itself, so the scene ends up empty.
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_TRUE(weak.expired());

    // Without an item to stand for, a piece only goes.
    auto lone = add<ui::base::BrokenItem>("ui.base.BrokenItem");
    ASSERT_TRUE(lone);
    lone->reborn();
    EXPECT_EQ(lone->parent(), nullptr);
    EXPECT_EQ(lone->view, nullptr);
}

TEST_F(TapDecoration, BalloonBombPlaysOnceAndSaysSo) {
    auto bomb = add<ui::base::BalloonBomb>("ui.base.BalloonBomb");
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->colorId, 1);
    ASSERT_GT(bomb->totalFrames(), 1);
    int heard = 0, bubbled = 0;
    bomb->listen(
        ui::base::BalloonBomb::BOMB_COMPLETE, [&](rt::Event&) { ++heard; }, nullptr);
    // The event does not travel up to the parent, so whoever waits for the end has to listen on
    // the bomb itself.
    scene->listen(
        ui::base::BalloonBomb::BOMB_COMPLETE, [&](rt::Event&) { ++bubbled; }, nullptr);
    // The ten spare frames would expose a clip that starts over: it would no longer stand on its
    // last frame.
    frames(bomb->totalFrames() + 10);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(bubbled, 0);
    EXPECT_FALSE(bomb->isPlaying());
    EXPECT_EQ(bomb->currentFrame(), bomb->totalFrames());
}

TEST_F(TapDecoration, GiftBoxUnwrapsOnlyAfterAQuickShortDrop) {
    struct Case {
        uint32_t heldMs;
        double dx;
        bool unwraps;
    };
    // Both conditions must hold. Held for 150 ms the box opens and for 250 ms it does not; moved
    // by 29 it opens and by 30 it does not.
    const Case cases[] = {{150, 0, true}, {150, 29, true}, {250, 0, false}, {150, 30, false}};
    for (const Case& c : cases) {
        scene->removeChildren();
        auto box = add<ui::base::GiftBox>("ui.base.GiftBox");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->type, vo::Constant::TYPE_GIFT_BOX);
        auto cup = std::make_shared<WholeCup>();
        box->gift = cup;
        std::vector<std::shared_ptr<vo::TouchedPointItem>> drops;
        std::vector<ui::base::IDropHandler*> handlers;
        const auto id = scene->listen(
            events::DragEvent::DRAG_DROP,
            [&](rt::Event& e) {
                auto* drag = dynamic_cast<events::DragEvent*>(&e);
                // A fatal assertion in a lambda leaves the lambda, not the test; it keeps the null
                // pointer from being used below.
                ASSERT_NE(drag, nullptr);
                drops.push_back(drag->touchedPointItem);
                handlers.push_back(drag->lastHandler);
            },
            nullptr);
        // The counter is global and earlier rows raise it, so the check uses the difference.
        const int packs = vo::GameData::packCount;

        box->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
        clock->advance(c.heldMs);
        box->setX(kX + c.dx);
        box->doAction(vo::ItemAction(vo::ItemAction::HANDLED));
        // The listener refers to this row's vectors and has to go before they do.
        scene->unlisten(id);

        if (c.unwraps) {
            EXPECT_EQ(box->parent(), nullptr) << c.heldMs << "," << c.dx;
            EXPECT_EQ(box->gift, nullptr);
            EXPECT_EQ(cup->parent(), scene.get());
            EXPECT_EQ(cup->x(), kX + c.dx);
            EXPECT_EQ(vo::GameData::packCount, packs + 1);
            EXPECT_EQ(plays("FX_DO_UNPACK"), 1);
            // The freed gift is passed on as if it had just been let go: one DRAG_DROP on the
            // scene carries the cup, with no last handler.
            ASSERT_EQ(drops.size(), 1u);
            EXPECT_EQ(drops[0]->view.get(), cup.get());
            EXPECT_EQ(handlers[0], nullptr);
        } else {
            EXPECT_EQ(box->parent(), scene.get()) << c.heldMs << "," << c.dx;
            EXPECT_EQ(box->gift, cup);
            EXPECT_TRUE(drops.empty());
        }
        // Each unwrapping row expects exactly one FX_DO_UNPACK, so the record starts afresh.
        audio->clearPlays();
    }
}

// Always the same number.
class FixedRandom : public rt::Random {
public:
    explicit FixedRandom(double v) : v_(v) {}
    double next() override { return v_; }

private:
    double v_;
};

TEST_F(TapDecoration, EmptyGiftBoxUnwrapsIntoASurpriseOrStaysWrapped) {
    const auto& names = ui::base::GiftBox::surprises();
    ASSERT_EQ(names.size(), 5u);
    for (size_t i = 0; i < names.size(); ++i) {
        scene->removeChildren();
        rt::Trace::clear();
        // Aims at the middle of each fifth of the range: 0.1, 0.3, 0.5, 0.7, 0.9. For i = 2 the
        // value 0.5 times 5 is 2.5, which cuts down to index 2 and stays well away from rounding
        // at the borders.
        rt::Random::install(std::make_shared<FixedRandom>((i + 0.5) / names.size()));
        auto box = add<ui::base::GiftBox>("ui.base.GiftBox");
        ASSERT_TRUE(box);
        box->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
        // No time passes and the box does not move between the two actions, so it counts as a
        // quick, short drop.
        box->doAction(vo::ItemAction(vo::ItemAction::HANDLED));
        if (rt::ClassRegistry::has(names[i])) {
            // The surprise takes the box's place.
            EXPECT_EQ(box->parent(), nullptr) << names[i];
            ASSERT_EQ(scene->numChildren(), 1) << names[i];
            EXPECT_EQ(scene->getChildAt(0)->className(), names[i]);
        } else {
            // A surprise class not built yet: the present is not lost.
            EXPECT_EQ(box->parent(), scene.get()) << names[i];
            ASSERT_FALSE(rt::Trace::lines().empty());
            EXPECT_NE(rt::Trace::lines().back().find("[ui.base.GiftBox] no surprise class," + names[i]),
                      std::string::npos)
                << rt::Trace::lines().back();
        }
    }
    // The generator is global; without this, later tests would keep drawing the fixed number.
    rt::Random::install(nullptr);
}

}  // namespace
