// The juicer: which fruit it takes and where, the juice kind each fruit
// makes, the working second and the bubbling "JUICE_READY".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "rt/assets/Library.h"
#include "ui/supermarket/JuiceMachine.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace {

using testbed::ProbeItem;
using ui::supermarket::JuiceMachine;
using vo::Constant;

constexpr double kX = 900, kY = 500;

// Stands in for the fruit stall that holds the juicer: keeps the kinds that
// bubble up to it.
class Stall : public rt::Sprite {
public:
    // The event is sent by the juicer, a child of the stall, and arrives here by bubbling.
    Stall() { addEventListener(JuiceMachine::JUICE_READY, this, &Stall::onJuice); }
    void onJuice(events::ExEvent& e) {
        const int* kind = e.data<int>();
        // An event without an int is stored as -1, so a missing kind shows up in the comparison
        // and is not lost.
        kinds.push_back(kind ? *kind : -1);
    }
    std::vector<int> kinds;
};

class JuiceMachineTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.supermarket.JuiceMachine"); }
    void SetUp() override {
        // Skipping here also skips the test body, which could not use the null stall and juicer.
        if (!rt::Library::instance().has("ui.supermarket.JuiceMachine")) GTEST_SKIP() << "no juicer art";
        stall = addItem<Stall>(*scene, 0, 0);
        // The stall stands at (0, 0) of the scene, so (kX, kY) means the same point in both.
        juicer = addItem<JuiceMachine>(*stall, kX, kY);
    }
    // A 60 x 60 fruit centred at (x, y) of the juicer, picked up from its home on the scene.
    std::shared_ptr<ProbeItem> fruit(int32_t type, double x = 0, double y = 0) {
        auto f = addItem<ProbeItem>(*scene, 200, 900, 60, 60, type);
        // Must come before the move: it records the present place as home. After the move, the
        // fruit would return to the juicer and not to x 200.
        f->createBornInfo();
        // The fruit's origin is at the middle of its lower edge, so half its height of 60 is added
        // to centre it on y.
        f->setPosition(kX + x, kY + y + 30);
        return f;
    }
    // Asks the juicer who would handle the drop without making one, so the fruit stays where it
    // is.
    bool accepts(ui::base::InteractiveObj& item) {
        vo::TouchedPointItem record(&item);
        return stall && juicer->findHandler(record) == juicer.get();
    }
    // Two nested clips share the name "juice"; the inner one shows the kind.
    rt::MovieClip* kindClip() {
        auto outer = juicer->getChild<rt::MovieClip>("juice");
        return outer ? outer->getChild<rt::MovieClip>("juice").get() : nullptr;
    }

    std::shared_ptr<Stall> stall;
    std::shared_ptr<JuiceMachine> juicer;
};

TEST_F(JuiceMachineTest, EachFruitMakesItsKindAfterOneSecond) {
    struct Case {
        int32_t type;
        int kind;
    };
    // Mango and lemon share kind 1, and no fruit here makes kind 2.
    const Case cases[] = {
        {Constant::TYPE_MANGO, 1},  {Constant::TYPE_LEMON, 1}, {Constant::TYPE_APPLE, 3},
        {Constant::TYPE_ORANGE, 4}, {Constant::TYPE_GRAPE, 5}, {Constant::TYPE_STRAWBERRY, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Sounds and kinds gather over the loop, so both are emptied to let each fruit be checked
        // for exactly one of each.
        audio->clearPlays();
        stall->kinds.clear();
        auto f = fruit(c.type);
        ASSERT_TRUE(accepts(*f));
        juicer->handleDrop(vo::TouchedPointItem(f.get()));
        EXPECT_TRUE(juicer->isWorking);
        EXPECT_EQ(juicer->fruitType, c.kind);
        EXPECT_EQ(juicer->currentFrame(), 2);
        ASSERT_NE(kindClip(), nullptr);
        EXPECT_EQ(kindClip()->currentFrame(), c.kind);
        EXPECT_EQ(plays("FX_DA_GUO_ZHI"), 1);
        EXPECT_TRUE(controller::sound::SoundCtrller::getInstance().hasFx("FX_DA_GUO_ZHI"));
        // The fruit goes home, hidden for the rebirth wait.
        EXPECT_FALSE(f->visible());
        EXPECT_DOUBLE_EQ(f->x(), 200);

        // The 24th frame ends at 960 ms, just short of the working second. The single frame after
        // it reaches 1000 and finishes the job.
        frames(24, 40);  // 960 ms
        EXPECT_TRUE(juicer->isWorking);
        EXPECT_TRUE(stall->kinds.empty());
        frame(40);
        EXPECT_FALSE(juicer->isWorking);
        EXPECT_EQ(juicer->currentFrame(), 1);
        EXPECT_EQ(stall->kinds, std::vector<int>{c.kind});
        // The kind is not cleared when work ends, so it can still be read after the event.
        EXPECT_EQ(juicer->fruitType, c.kind);
        EXPECT_FALSE(controller::sound::SoundCtrller::getInstance().hasFx("FX_DA_GUO_ZHI"));
        scene->removeChild(f.get());
    }
}

TEST_F(JuiceMachineTest, OnlyJuicerFruitInTheWindowWhileIdle) {
    struct Case {
        int32_t type;
        double x, y;  // the fruit's centre in the juicer
        bool taken;
    };
    // The pairs close in on the window from both sides: a centre is taken at x from -57 to 29 and
    // at y from -79 to 49, and refused one unit further out.
    const Case cases[] = {
        {Constant::TYPE_APPLE, 0, 0, true},    {Constant::TYPE_CUP, 0, 0, false},
        {Constant::TYPE_FRUIT, 0, 0, false},   {Constant::TYPE_APPLE, -57, 0, true},
        {Constant::TYPE_APPLE, -58, 0, false}, {Constant::TYPE_APPLE, 29, 0, true},
        {Constant::TYPE_APPLE, 30, 0, false},  {Constant::TYPE_APPLE, 0, -79, true},
        {Constant::TYPE_APPLE, 0, -80, false}, {Constant::TYPE_APPLE, 0, 49, true},
        {Constant::TYPE_APPLE, 0, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.x << "," << c.y);
        auto f = fruit(c.type, c.x, c.y);
        EXPECT_EQ(accepts(*f), c.taken);
        scene->removeChild(f.get());
    }
    // While it works it refuses even a perfect fruit.
    auto first = fruit(Constant::TYPE_MANGO);
    juicer->handleDrop(vo::TouchedPointItem(first.get()));
    auto second = fruit(Constant::TYPE_STRAWBERRY);
    EXPECT_FALSE(accepts(*second));
    // 26 frames make 1040 ms, past the working second, so the same fruit refused a moment ago is
    // now taken.
    frames(26, 40);
    EXPECT_TRUE(accepts(*second));
    juicer->handleDrop(vo::TouchedPointItem(second.get()));
    frames(26, 40);
    EXPECT_EQ(stall->kinds, (std::vector<int>{1, 6}));
}

TEST_F(JuiceMachineTest, AnswersBoundsWithItsFixedBoxAndTakesNoPresses) {
    // Mirrors and doubles the box, which spans x from -99 to 61. The right edge becomes the left
    // one at 900 - 122 = 778, and the width grows from 160 to 320.
    juicer->setScaleX(-2);
    rt::Rect r = juicer->getBounds(stall.get());
    EXPECT_DOUBLE_EQ(r.x, kX - 2 * 61);
    EXPECT_DOUBLE_EQ(r.width, 2 * 160);
    EXPECT_DOUBLE_EQ(r.y, kY - 112);
    EXPECT_DOUBLE_EQ(r.height, 250);
    // The place area is in the juicer's own coordinates, so the scale leaves it alone.
    rt::Rect area = juicer->getPlaceArea();
    EXPECT_DOUBLE_EQ(area.x, -99);
    EXPECT_DOUBLE_EQ(area.bottom(), 138);
    juicer->setScaleX(1);

    int stallPresses = 0;
    MouseTouch::listen(
        stall.get(), rt::PointerEvent::MOUSE_DOWN, [&](rt::Event&) { ++stallPresses; }, stall.get());
    // -19 is halfway between -99 and 61, the middle of the box's width. The press must not reach
    // the stall either, though it is the juicer's parent.
    press(kMouse, kX - 19, kY);
    release(kMouse, kX - 19, kY);
    EXPECT_EQ(stallPresses, 0);
}

TEST_F(JuiceMachineTest, AJuicerOnItsOwnStillSendsTheEvent) {
    // This juicer hangs directly on the scene, so its event bubbles there without passing the
    // stall, whose list stays empty.
    auto alone = addItem<JuiceMachine>(*scene, kX, kY);
    int heard = 0;
    scene->listen(
        JuiceMachine::JUICE_READY, [&](rt::Event&) { ++heard; }, scene.get());
    auto f = fruit(Constant::TYPE_ORANGE);
    alone->handleDrop(vo::TouchedPointItem(f.get()));
    frames(26, 40);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(stall->kinds.empty());
}

}  // namespace
