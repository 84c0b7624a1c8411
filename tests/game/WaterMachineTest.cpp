// The water machine: cups pulled from its stack, cups dropped into its spout
// bay, which of them is filled, and the cup pushed aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/assets/Library.h"
#include "ui/f1/Cup.h"
#include "ui/shiwai/TeaCup.h"
#include "ui/shiwai/WaterMachine.h"
#include "ui/supermarket/Cup.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace {

using testbed::ProbeItem;
using ui::shiwai::WaterMachine;
using vo::Constant;
using WaterCup = ui::f1::Cup;
using JuiceCup = ui::supermarket::Cup;

constexpr double kX = 960, kY = 400;
// Where cups and tea cups settle under the spout (the art's markers cupSpot and teaCupSpot).
constexpr double kSpoutX = -38, kCupY = 172, kTeaCupY = 201;

class WaterMachineTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.WaterMachine"); }
    void SetUp() override {
        if (!rt::Library::instance().has("ui.shiwai.WaterMachine")) GTEST_SKIP() << "no water machine art";
        machine = addItem<WaterMachine>(*scene, kX, kY);
        ASSERT_TRUE(machine->ani && machine->cup && machine->container);
        audio->clearPlays();
    }
    bool accepts(ui::base::InteractiveObj& item) {
        vo::TouchedPointItem record(&item);
        return machine->findHandler(record) == machine.get();
    }
    // A cup let go in the bay at (x, y) of the machine, as the floor hands it over.
    template <class T>
    std::shared_ptr<T> drop(std::shared_ptr<T> cup, double x = -10, double y = 120) {
        cup->setPosition(kX + x, kY + y);
        scene->addChild(cup);
        EXPECT_TRUE(accepts(*cup));
        machine->handleDrop(vo::TouchedPointItem(cup.get()));
        return cup;
    }
    // Steps n frames; the highest frame the running water showed meanwhile.
    int settle(int n = 40) {
        int highest = machine->ani->currentFrame();
        for (int i = 0; i < n; ++i) {
            frame(40);
            highest = std::max(highest, machine->ani->currentFrame());
        }
        return highest;
    }
    bool inBay(const ui::base::InteractiveObj& cup) const { return cup.parent() == machine->container.get(); }

    std::shared_ptr<WaterMachine> machine;
};

TEST_F(WaterMachineTest, TheArtCupStandsFullInTheBayBelowTheFront) {
    EXPECT_TRUE(inBay(*machine->cup));
    auto* artCup = dynamic_cast<WaterCup*>(machine->cup.get());
    ASSERT_NE(artCup, nullptr);
    EXPECT_FALSE(artCup->isEmpty());
    // The bay lies just below the topmost art child.
    EXPECT_EQ(machine->getChildIndex(machine->container.get()), machine->numChildren() - 2);
    EXPECT_EQ(machine->ani->currentFrame(), 1);
    EXPECT_FALSE(machine->ani->isPlaying());
    EXPECT_TRUE(machine->isStaticObj);
}

TEST_F(WaterMachineTest, EveryPressOnTheStackPullsOutANewEmptyCup) {
    int scenePresses = 0;
    MouseTouch::listen(
        scene.get(), rt::PointerEvent::MOUSE_DOWN, [&](rt::Event&) { ++scenePresses; }, scene.get());
    struct Case {
        double x, y;  // in the machine
        bool cup;
    };
    const Case cases[] = {
        {60, 64, true},   {129, 220, true}, {95, 140, true},   // the stack
        {58, 140, false}, {95, 222, false}, {0, -200, false},  // beside it, and the bottle
    };
    size_t made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        press(kMouse, kX + c.x, kY + c.y);
        release(kMouse, kX + c.x, kY + c.y);
        if (!c.cup) {
            EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), made);
            continue;
        }
        ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), ++made);
        const auto& seen = probe.seen.back();
        auto cup = std::dynamic_pointer_cast<WaterCup>(seen.record->view.lock());
        ASSERT_TRUE(cup);
        EXPECT_TRUE(cup->isEmpty());
        EXPECT_EQ(cup->type, Constant::TYPE_CUP);
        EXPECT_EQ(cup->parent(), machine.get());
        EXPECT_EQ(machine->getChildIndex(cup.get()), machine->numChildren() - 1);
        EXPECT_DOUBLE_EQ(cup->x(), c.x);
        EXPECT_DOUBLE_EQ(cup->y(), c.y);
        EXPECT_EQ(seen.record->touchedId, Constant::DEFAULT_TOUCHED_ID);
        EXPECT_DOUBLE_EQ(seen.record->curPoint.x, kX + c.x);
        EXPECT_DOUBLE_EQ(seen.record->curPoint.y, kY + c.y);
        EXPECT_EQ(seen.lastHandler, nullptr);
        // Lifted away, as the game activity does.
        scene->addChild(cup);
    }
    // The stack's presses stop at the machine; the others go on to the scene.
    EXPECT_EQ(scenePresses, 3);
    EXPECT_EQ(plays("FX_CLICK"), 0);
}

TEST_F(WaterMachineTest, TheBayTakesCupsWhoseRectangleLiesInIt) {
    struct Case {
        double x, y;  // the foot of a 60 x 80 item, in the machine
        int32_t type;
        bool taken;
    };
    const Case cases[] = {
        {0, 200, Constant::TYPE_CUP, true},    {0, 200, Constant::TYPE_TEA_CUP, true},
        {0, 200, Constant::TYPE_MONEY, false}, {-67, 200, Constant::TYPE_CUP, true},
        {-68, 200, Constant::TYPE_CUP, false}, {67, 200, Constant::TYPE_CUP, true},
        {68, 200, Constant::TYPE_CUP, false},  {0, 47, Constant::TYPE_CUP, true},
        {0, 46, Constant::TYPE_CUP, false},    {0, 249, Constant::TYPE_CUP, true},
        {0, 250, Constant::TYPE_CUP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " type " << c.type);
        auto item = addItem<ProbeItem>(*scene, kX + c.x, kY + c.y, 60, 80, c.type);
        EXPECT_EQ(accepts(*item), c.taken);
        scene->removeChild(item.get());
    }
}

TEST_F(WaterMachineTest, DroppedCupsSettleUnderTheSpoutAndEmptyOnesAreFilled) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<ui::base::InteractiveObj>()> make;
        double y;
        bool filled;
    };
    const Case cases[] = {
        {"empty water cup", [] { return std::make_shared<WaterCup>(); }, kCupY, true},
        {"full water cup",
         [] {
             auto c = std::make_shared<WaterCup>();
             c->setContent(WaterCup::WATER);
             return c;
         },
         kCupY, false},
        {"juice cup", [] { return std::make_shared<JuiceCup>(); }, kCupY, false},
        {"tea cup", [] { return std::make_shared<ProbeItem>(60, 60, Constant::TYPE_TEA_CUP); }, kTeaCupY,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        audio->clearPlays();
        machine->ani->gotoAndStop(1);
        auto cup = drop(c.make());
        EXPECT_TRUE(inBay(*cup));
        // Arriving: nothing runs before the cup stands under the spout.
        EXPECT_EQ(plays("FX_WATER_MACHINE"), 0);
        int highest = settle();
        EXPECT_TRUE(inBay(*cup));
        EXPECT_DOUBLE_EQ(cup->x(), kSpoutX);
        EXPECT_DOUBLE_EQ(cup->y(), c.y);
        EXPECT_FALSE(WaterMachine::isEmptyCup(cup.get()) && c.filled);
        EXPECT_EQ(plays("FX_WATER_MACHINE"), c.filled ? 1 : 0);
        EXPECT_EQ(highest == machine->ani->totalFrames(), c.filled);
        scene->addChild(cup);
    }
}

TEST_F(WaterMachineTest, AnEmptyTeaCupIsFilledWithWaterLowerDown) {
    using ui::shiwai::TeaCup;
    if (!rt::Library::instance().has("ui.shiwai.TeaCup")) GTEST_SKIP() << "no tea cup art";
    struct Case {
        int content;
        int after;
    };
    const Case cases[] = {{0, TeaCup::WATER}, {TeaCup::BAG_IN_EMPTY, TeaCup::WATER}, {TeaCup::COFFEE, TeaCup::COFFEE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        audio->clearPlays();
        auto cup = std::make_shared<TeaCup>();
        if (c.content) cup->setContent(c.content);
        bool empty = cup->isEmpty();
        drop(cup);
        settle();
        EXPECT_DOUBLE_EQ(cup->y(), kTeaCupY);
        EXPECT_EQ(cup->content(), c.after);
        EXPECT_EQ(plays("FX_WATER_MACHINE"), empty ? 1 : 0);
        scene->addChild(cup);
    }
}

TEST_F(WaterMachineTest, TheRunningWaterStopsBackOnItsRestFrame) {
    drop(std::make_shared<WaterCup>());
    for (int i = 0; i < 40 && plays("FX_WATER_MACHINE") == 0; ++i) frame(40);
    EXPECT_EQ(machine->ani->currentFrame(), 2);
    frames(machine->ani->totalFrames() - 2, 40);
    EXPECT_EQ(machine->ani->currentFrame(), machine->ani->totalFrames());
    frames(3, 40);
    EXPECT_EQ(machine->ani->currentFrame(), 1);
    EXPECT_FALSE(machine->ani->isPlaying());
}

TEST_F(WaterMachineTest, ANewCupPushesTheOldOneAsideAndOnlyTheArrivingOneIsFilled) {
    auto artCup = machine->cup;
    // The first drop pushes the art cup 50 to the right, then lets it go without the machine.
    auto first = drop(std::make_shared<WaterCup>(), -60, 60);
    double from = artCup->x();
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_DROP), 0u);
    frames(3, 40);
    // A second empty cup arrives while the first is still on its way to the spout.
    auto second = drop(std::make_shared<WaterCup>(), -10, 120);
    frames(40, 40);
    EXPECT_DOUBLE_EQ(artCup->x(), from + WaterMachine::PUSH_ASIDE);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 2u);
    for (const auto& seen : probe.seen) {
        if (seen.type != events::DragEvent::DRAG_DROP) continue;
        EXPECT_EQ(seen.lastHandler, machine.get());
    }
    EXPECT_EQ(probe.seen[0].record->view.get(), artCup.get());
    EXPECT_EQ(probe.seen[1].record->view.get(), first.get());
    // The pushed first cup never reached the spout: it stays empty; the second is filled, once.
    EXPECT_TRUE(first->isEmpty());
    EXPECT_FALSE(second->isEmpty());
    EXPECT_EQ(plays("FX_WATER_MACHINE"), 1);

    // Dropped in again, the full cup keeps its water and the machine stays quiet.
    scene->addChild(second);
    machine->ani->gotoAndStop(1);
    drop(second);
    EXPECT_EQ(settle(), 1);
    EXPECT_FALSE(second->isEmpty());
    EXPECT_TRUE(inBay(*second));
    EXPECT_EQ(plays("FX_WATER_MACHINE"), 1);
}

}  // namespace
