// The security belt: what it takes, where items come to rest, the ride, the
// scan zone with its alarm and screen, and the exit.
#include <gtest/gtest.h>

#include "LuggageTestFixture.h"
#include "rt/core/Trace.h"
#include "ui/shiwai/Package.h"
#include "ui/shiwai/PackageCar.h"
#include "ui/shiwai/SecurityMachine.h"

using testbed::ProbeItem;
using ui::base::InteractiveObj;
using ui::shiwai::Package;
using ui::shiwai::PackageCar;
using ui::shiwai::SecurityMachine;
using vo::Constant;

namespace {

// Follows items along the security belt: a drop is accepted at the loading end, the item settles,
// joins tickedItems and rides, is scanned in the zone, and at the far end slides off and is
// released with a drop event. The fixture puts one belt in the scene, and the tests read its state
// from tickedItems, the lamp and the screen. Time passes only through frame and frames, so a test
// has to run some after a drop before it can expect a rider. Item positions are given relative to
// the belt and shifted by these two constants.
constexpr double kX = 1000, kY = 700;

class BeltTest : public testbed::LuggageFixture {
protected:
    BeltTest() { belt = make<SecurityMachine>("ui.shiwai.SecurityMachine", *scene, kX, kY); }

    // A 100 x 100 item with its foot at (fx, fy) in belt coordinates.
    std::shared_ptr<ProbeItem> itemAt(double fx, double fy, int32_t type = Constant::TYPE_APPLE) {
        // The item goes into the scene, so belt coordinates are shifted: foot x -666 becomes 334.
        // Once dropped, its x and y are read in the belt's container instead.
        return addItem(*scene, kX + fx, kY + fy, 100.0, 100.0, type);
    }
    // Drops the item on the belt (it must be taken) and lets its settling move end.
    void drop(const std::shared_ptr<InteractiveObj>& item) {
        // The belt must accept the item before handleDrop is called. No frames run here, so the
        // caller has to let the settling move end. A failed assert leaves only this helper; the
        // calling test goes on.
        vo::TouchedPointItem rec(item.get());
        ASSERT_EQ(belt->findHandler(rec), belt.get()) << item->className();
        belt->handleDrop(rec);
    }
    bool rides(const InteractiveObj* item) const {
        // Compares addresses only, so an entry whose item has died cannot match a live item.
        for (const auto& w : belt->tickedItems)
            if (w.get() == item) return true;
        return false;
    }
    int screen() const { return belt->dangerView->currentFrame(); }
    // In the scan cases below, frame 2 goes with the warning sound, 3 with the pass sound and 1
    // with silence.
    int lamp() const { return belt->alerm->currentFrame(); }

    std::shared_ptr<SecurityMachine> belt;
};

TEST_F(BeltTest, StartsIdleWithItsLayerAboveTheTwoLowestArtLayers) {
    ASSERT_TRUE(belt->alerm && belt->dangerView);
    // Index 2 leaves two art layers under the riders, and more than three children means that at
    // least one layer is drawn over them.
    EXPECT_EQ(belt->getChildIndex(belt->container.get()), 2);
    EXPECT_GT(belt->numChildren(), 3);
    EXPECT_EQ(lamp(), SecurityMachine::ALARM_IDLE);
    EXPECT_EQ(screen(), SecurityMachine::SCREEN_START);
    // Makes sure that the start screen is not also the last frame, which is what the screen shows
    // after a rider has left the zone.
    EXPECT_GT(belt->dangerView->totalFrames(), SecurityMachine::SCREEN_START);
    EXPECT_EQ(belt->alerm->totalFrames(), 3);
    EXPECT_EQ(controller::sound::ViewAndSound::getInstance().items().count("FX_TRANS_BELT"), 1u);
    // No rider, no tick: the start screen stays.
    frames(5, 40);
    EXPECT_EQ(screen(), SecurityMachine::SCREEN_START);
}

TEST_F(BeltTest, TakesItemsOverItsLoadingEnd) {
    struct Case {
        double fx, fy;
        int32_t type;
        bool taken;
    };
    // The first six cases sit on both sides of a limit: foot x from -666 to 20 is taken, -667 and
    // 21 are not, and foot y 78.5 is taken where 78 is not. Persons and carts are refused at a
    // place where an apple is accepted.
    const Case cases[] = {
        {-666, 100, Constant::TYPE_APPLE, true}, {-667, 100, Constant::TYPE_APPLE, false},
        {20, 100, Constant::TYPE_APPLE, true},   {21, 100, Constant::TYPE_APPLE, false},
        {0, 78.5, Constant::TYPE_APPLE, true},   {0, 78, Constant::TYPE_APPLE, false},
        {0, 100, Constant::TYPE_PERSON, false},  {0, 100, Constant::TYPE_CART, false},
        {0, 100, Constant::TYPE_PACKAGE, true},  {-300, 150, Constant::TYPE_HAMMER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.fx << "," << c.fy);
        auto item = itemAt(c.fx, c.fy, c.type);
        // Only asks the belt and drops nothing, so no case leaves a rider behind for the next.
        EXPECT_EQ(belt->findHandler(vo::TouchedPointItem(item.get())) == belt.get(), c.taken);
        scene->removeChild(item.get());
    }
}

TEST_F(BeltTest, DroppedItemsSettleOnTheBeltThenRide) {
    struct Case {
        double fy, bottomOffset, restY;
    };
    // A foot at 300 is brought up to 180 and one at 80 down to 85, while 120 is left alone. With a
    // bottomOffset of 10 the foot at 80 may stay where it is.
    for (const Case& c : {Case{300, 0, 180}, Case{80, 0, 85}, Case{80, 10, 80}, Case{120, 0, 120}}) {
        SCOPED_TRACE(testing::Message() << c.fy << " offset " << c.bottomOffset);
        auto item = itemAt(-500, c.fy);
        item->bottomOffset = c.bottomOffset;
        rt::Trace::clear();
        drop(item);
        EXPECT_EQ(item->parent(), belt->container.get());
        EXPECT_EQ(rt::Trace::lines().back(), "[LOG]过安检");
        EXPECT_FALSE(rides(item.get()));  // not before its settling move ends
        frames(30, 20);
        EXPECT_NEAR(item->y(), c.restY, 1e-9);
        ASSERT_TRUE(rides(item.get()));
        const double x = item->x();
        frames(10, 100);
        // 10 frames of 100 ms make one second, measured from an x read after settling.
        EXPECT_NEAR(item->x(), x + 90, 1e-6);  // 90 units a second
        belt->container->removeChild(item.get());
        // The belt notices on its next tick that the item has left its container, so the next case
        // starts without riders.
        frame(20);
    }
    // One call for each of the four drops.
    EXPECT_EQ(analytics->calls().size(), 4u);
    EXPECT_EQ(analytics->calls().front().name, "过安检");
}

// Riders dropped in order, all settled and ticked once with a short frame.
struct Rider {
    const char* cls;              // a registered class, or null for a probe item
    int32_t type;                 // of the probe item
    double fx;                    // foot x on the belt
    bool open;                    // for suitcases
    std::vector<int32_t> inside;  // for suitcases: probe items put in
    bool onTrolley = false;       // the suitcase rides a trolley on the belt
};

TEST_F(BeltTest, TheScanZoneWarnsOfDangerousItemsAlsoInsideSuitcases) {
    struct Case {
        const char* what;
        std::vector<Rider> riders;
        int lamp, screen;
        const char* sound;  // played once, or null
    };
    // Contents count whether the suitcase is open or closed, but a suitcase on a trolley passes
    // even with a hammer inside. Two dangerous riders still give a single warning sound. The last
    // hammer starts at -215 and moves at most 3.6 units in the 40 ms of a case, so its origin
    // stays short of the zone's start at -211.
    const Case cases[] = {
        {"a hammer", {{nullptr, Constant::TYPE_HAMMER, 0, false, {}}}, 2, 2, "FX_WARNING"},
        {"a durian", {{nullptr, Constant::TYPE_LIU_LIAN, 0, false, {}}}, 2, 4, "FX_WARNING"},
        {"scissors", {{nullptr, Constant::TYPE_JIAN_DAO, 0, false, {}}}, 2, 6, "FX_WARNING"},
        {"an apple", {{nullptr, Constant::TYPE_APPLE, 0, false, {}}}, 3, 7, "FX_PASS"},
        {"a closed suitcase with a hammer",
         {{"ui.shiwai.Package1", 0, -60, false, {Constant::TYPE_APPLE, Constant::TYPE_HAMMER}}},
         2,
         2,
         "FX_WARNING"},
        {"an open suitcase with a lighter",
         {{"ui.shiwai.Package2", 0, -60, true, {Constant::TYPE_DA_HUO_JI}}},
         2,
         5,
         "FX_WARNING"},
        {"a saw ahead of a suitcase with a drill",
         {{nullptr, Constant::TYPE_DIAN_JU, -100, false, {}},
          {"ui.shiwai.Package1", 0, -60, false, {Constant::TYPE_DIAN_ZUAN}}},
         2,
         3,
         "FX_WARNING"},
        {"a trolley carrying a suitcase with a hammer",
         {{"ui.shiwai.Package1", 0, -160, false, {Constant::TYPE_HAMMER}, true}},
         3,
         7,
         "FX_PASS"},
        {"a hammer whose bounds but not origin reach the zone",
         {{nullptr, Constant::TYPE_HAMMER, -215, false, {}}},
         1,
         9,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new belt resets lamp, screen and riders, and clearing the sounds makes the play counts
        // below belong to this case alone.
        scene->removeChild(belt.get());
        belt = make<SecurityMachine>("ui.shiwai.SecurityMachine", *scene, kX, kY);
        controller::sound::SoundCtrller::getInstance().stopAllFxs();
        audio->clearPlays();
        // Holds the items for the whole case, so that no rider can die and drop out of the scan.
        std::vector<std::shared_ptr<InteractiveObj>> keep;
        for (const Rider& r : c.riders) {
            std::shared_ptr<InteractiveObj> item;
            if (r.cls) {
                auto p = make<Package>(r.cls, *scene, kX + r.fx, kY + 40);
                p->openedView->setVisible(r.open);
                for (int32_t t : r.inside) keep.push_back(addItem(*p->container, 0, 0, 20.0, 20.0, t));
                item = p;
                if (r.onTrolley) {
                    auto car = make<PackageCar>("ui.shiwai.PackageCar", *scene, kX + r.fx, kY);
                    car->addItem(p);
                    // From here on the trolley is what gets dropped; the suitcase reaches the belt
                    // only as its load.
                    item = car;
                }
            } else {
                item = itemAt(r.fx, 150, r.type);
            }
            keep.push_back(item);
            drop(item);
        }
        frames(3, 5);
        EXPECT_EQ(lamp(), c.lamp);
        EXPECT_EQ(screen(), c.screen);
        // More ticks pass in the zone before the sounds are counted, so a sound started again on
        // every tick would fail.
        frames(5, 5);
        // The null check has to come first, as a std::string cannot be built from a null pointer.
        EXPECT_EQ(plays("FX_WARNING"), c.sound && std::string(c.sound) == "FX_WARNING" ? 1u : 0u);
        EXPECT_EQ(plays("FX_PASS"), c.sound && std::string(c.sound) == "FX_PASS" ? 1u : 0u);
    }
}

TEST_F(BeltTest, RidersLeaveAtTheFarEndAndTheLampGoesIdle) {
    auto apple = itemAt(0, 150);
    drop(apple);
    frames(2, 20);
    EXPECT_EQ(lamp(), SecurityMachine::ALARM_PASS);
    EXPECT_TRUE(controller::sound::SoundCtrller::getInstance().hasFx("FX_PASS"));
    // Out of the zone at x 189: idle, silent, the screen's last frame.
    frames(25, 100);
    // 2.5 seconds at 90 units a second carry the apple to about 225, past the zone but far from
    // the exit.
    EXPECT_EQ(lamp(), SecurityMachine::ALARM_IDLE);
    EXPECT_FALSE(controller::sound::SoundCtrller::getInstance().hasFx("FX_PASS"));
    EXPECT_EQ(screen(), belt->dangerView->totalFrames());
    // Past x 655: off the belt, sliding half its width on, then released without the belt.
    while (rides(apple.get())) frame(10);
    // Leaving the list of riders and being released are two steps: the event comes only when the
    // slide is over.
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_DROP), 0u);
    frames(20, 10);
    EXPECT_GT(apple->x(), SecurityMachine::EXIT_X + 50);
    // The 50 is half the apple's width, and 0.9 is the distance of one 10 ms frame, the most it
    // can overshoot the exit before the belt notices.
    EXPECT_LE(apple->x(), SecurityMachine::EXIT_X + 50 + 0.9 + 1e-9);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen.back().record->view.get(), apple.get());
    EXPECT_EQ(probe.seen.back().lastHandler, belt.get());
    // Ticks go on with no riders and keep the idle state.
    frames(5, 100);
    EXPECT_EQ(lamp(), SecurityMachine::ALARM_IDLE);
}

TEST_F(BeltTest, RidersMoveAndAreScannedWhileTheBeltIsOffScreen) {
    auto hammer = itemAt(-400, 150, Constant::TYPE_HAMMER);
    drop(hammer);
    frames(3, 20);
    ASSERT_TRUE(rides(hammer.get()));
    // The fixture's pointer keeps the belt alive, so only its place in the scene is lost.
    scene->removeChild(belt.get());  // culled: scrolled out of view
    frames(25, 100);
    // In 2.5 seconds the hammer covers up to 225 units, from -400 to about -175, which is inside
    // the zone.
    EXPECT_GT(hammer->x(), -211);
    EXPECT_EQ(lamp(), SecurityMachine::ALARM_WARNING);
    EXPECT_EQ(plays("FX_WARNING"), 1u);
}

TEST_F(BeltTest, PickedOffRidersStopAndRideAgainWhenPutBack) {
    auto apple = itemAt(-400, 150);
    drop(apple);
    frames(3, 20);
    ASSERT_TRUE(rides(apple.get()));
    // The new parent is the only sign the belt gets; it drops the rider on its next tick.
    scene->addChild(apple);  // picked up
    const double x = apple->x();
    frame(100);
    EXPECT_FALSE(rides(apple.get()));
    // A rider would have moved 9 units in this frame.
    EXPECT_EQ(apple->x(), x);
    apple->setPosition(kX - 300, kY + 150);
    drop(apple);
    frames(3, 20);
    EXPECT_TRUE(rides(apple.get()));
    // Back in belt coordinates, where it was put down at -300, so a larger x means that it moves
    // again.
    EXPECT_GT(apple->x(), -300);
}

TEST_F(BeltTest, SuitcaseDroppedWhileTheBeltRunsLosesNothing) {
    auto apple = itemAt(-300, 150);
    drop(apple);
    frames(3, 20);
    auto p = make<Package>("ui.shiwai.Package1", *scene, kX - 500, kY + 40);
    auto hammer = addItem(*p->container, 0, 0, 20.0, 20.0, Constant::TYPE_HAMMER);
    drop(p);
    drop(p);  // dropped again before it settled: it still rides once
    auto gone = itemAt(-600, 150);
    drop(gone);
    frames(3, 20);
    EXPECT_EQ(belt->tickedItems.size(), 3u);
    // Taken out of the container and then released by the test, so the list is left with an entry
    // for a dead item. The next tick has to remove it and keep the other two in their order.
    belt->container->removeChild(gone.get());
    gone.reset();  // a rider freed while riding
    frame(20);
    ASSERT_EQ(belt->tickedItems.size(), 2u);
    EXPECT_EQ(belt->tickedItems[0].get(), apple.get());
    EXPECT_EQ(belt->tickedItems[1].get(), p.get());
    EXPECT_EQ(hammer->parent(), p->container.get());
    // The suitcase reaches the zone and warns.
    while (p->x() < -211) frame(100);
    frame(20);
    // Frame 2 is the hammer's screen. The apple is about 200 units ahead and still in the zone, so
    // the warning has to win over a harmless rider.
    EXPECT_EQ(screen(), 2);
}

}  // namespace
