// The boats between Egypt and the Aegean island and their levers: the seats,
// the pull, the sail out with its report, the sail in with the passengers,
// and the levers that must never leave the input locked.
#include <gtest/gtest.h>

#include "../support/game/GameContent.h"
#include "../support/game/ItemFixture.h"
#include "LogApp.h"
#include "events/ExEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/Store.h"
#include "ui/aiji/Boat.h"
#include "ui/aiji/LaGan.h"
#include "ui/aiqinhai/Boat.h"
#include "ui/aiqinhai/LaGan.h"
#include "ui/base/Person.h"
#include "vo/GameData.h"
#include "vo/HookData.h"
#include "vo/PersonInDoorData.h"
#include "vo/TouchedPointItem.h"

namespace {

using ui::base::BaseBoat;
using ui::base::Person;

// What the boats and levers report to the game activity.
struct Reports : rt::Object {
    std::vector<bool> hooks;
    std::vector<vo::PersonInDoorData> trips;
    rt::DisplayObject* boat = nullptr;
    double boatX = 0;  // where the boat was when it reported
    void watch(rt::EventDispatcher& on) {
        on.listen(
            "HOOK",
            [this](rt::Event& e) {
                if (auto* d = static_cast<events::ExEvent&>(e).data<vo::HookData>()) hooks.push_back(d->hook);
            },
            this);
        on.listen(
            "PersonInDoor",
            [this](rt::Event& e) {
                if (auto* d = static_cast<events::ExEvent&>(e).data<vo::PersonInDoorData>()) trips.push_back(*d);
                if (boat) boatX = boat->x();
            },
            this);
    }
};

class BoatTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.Boat"); }
    BoatTest() {
        vo::GameData::isBoat = false;
        vo::GameData::boatPersons.clear();
        reports.watch(*scene);
    }
    ~BoatTest() override {
        vo::GameData::isBoat = false;
        vo::GameData::boatPersons.clear();
    }
    std::shared_ptr<Person> person(int skin) {
        auto p = rt::ClassRegistry::createAs<Person>("ui.base.SmallPerson");
        p->setSkin(skin);
        return p;
    }
    template <class T>
    std::shared_ptr<T> place(const char* cls, double x, double y) {
        return placeClass<T>(cls, x, y);
    }
    // Feet at (x, y) of the boat; true when it took the person.
    bool board(BaseBoat& boat, const std::shared_ptr<Person>& p, double x, double y) { return dropAt(boat, p, x, y); }
    void pressLever(rt::DisplayObject& lever, int64_t id = kMouse) {
        rt::Rect b = lever.getBounds(&stage);
        press(id, b.x + b.width / 2, b.y + b.height / 2);
        frame();
    }

    Reports reports;
};

TEST_F(BoatTest, BoardingZoneAndSeatLine) {
    auto boat = place<ui::aiji::Boat>("ui.aiji.Boat", 817, 622);
    struct Case {
        double x, y;
        bool taken;
        double seatX, seatY;
    };
    const std::vector<Case> cases = {
        {-200, 0, true, -91, 48},   // slides right and falls onto the seat line
        {290, 100, true, 238, 48},  // rises onto it at once and slides left
        {0, 48, true, 0, 48},
        {-232, 141, true, -91, 48},
        {297, 0, false, 0, 0},
        {-233, 0, false, 0, 0},
        {0, 142, false, 0, 0},
    };
    for (const auto& c : cases) {
        auto p = person(1);
        ASSERT_EQ(board(*boat, p, c.x, c.y), c.taken) << c.x << "," << c.y;
        if (!c.taken) continue;
        EXPECT_EQ(p->parent(), boat->seat.get());
        frames(60);
        EXPECT_NEAR(p->x(), c.seatX, 0.01) << c.x << "," << c.y;
        EXPECT_NEAR(p->y(), c.seatY, 0.01) << c.x << "," << c.y;
        boat->seat->removeChild(p.get());
    }
    // Only persons: any other item is refused by the accept list.
    auto item = std::make_shared<testbed::ProbeItem>(40, 40);
    scene->addChild(item);
    EXPECT_FALSE(dropAt(*boat, item, 0, 40));
}

TEST_F(BoatTest, APersonInTheBoatIsOfferedTheHatFirst) {
    auto boat = place<ui::aiji::Boat>("ui.aiji.Boat", 817, 622);
    auto p = person(2);
    ASSERT_TRUE(board(*boat, p, 0, 48));
    frames(10);
    auto hat = rt::ClassRegistry::createAs<ui::base::InteractiveObj>("ui.hats.Hat6");
    ASSERT_TRUE(hat);
    scene->addChild(hat);
    rt::Rect own = p->getBounds(p.get());
    rt::Point head = scene->globalToLocal(p->localToGlobal({own.x + own.width / 2, own.y + 40}));
    hat->setPosition(head.x, head.y);
    vo::TouchedPointItem record(hat.get());
    EXPECT_EQ(boat->findHandler(record), dynamic_cast<ui::base::IDropHandler*>(p.get()));
}

TEST_F(BoatTest, PullingTheLeverStepsThePullThenSailsOutAndReports) {
    auto boat = place<ui::aiji::Boat>("ui.aiji.Boat", 817, 622);
    auto lever = place<ui::aiji::LaGan>("ui.aiji.LaGan", 981.55, 874);
    ASSERT_EQ(ui::aiji::Boat::getInstance(), boat.get());
    auto a = person(3), b = person(4);
    ASSERT_TRUE(board(*boat, a, 0, 48));
    ASSERT_TRUE(board(*boat, b, 100, 48));
    reports.hooks.clear();

    pressLever(*lever);
    EXPECT_EQ(lever->currentFrame(), 2);
    ASSERT_TRUE(lever->pull());
    const int pullFrames = lever->pull()->totalFrames();
    ASSERT_GT(pullFrames, 2);
    EXPECT_EQ(reports.hooks, std::vector<bool>{true});
    EXPECT_TRUE(traced("[LOG]埃及海边按钮"));
    // One frame of the pull a tick: the press's own frame ticked once.
    int ticks = 1;
    while (lever->currentFrame() == 2 && ticks < 100) {
        EXPECT_EQ(lever->pull()->currentFrame(), 1 + ticks);
        frame();
        ++ticks;
    }
    EXPECT_EQ(ticks, pullFrames - 1);
    EXPECT_EQ(lever->currentFrame(), 1);
    EXPECT_TRUE(boat->isSailing());

    // One second of quadratic ease-out to the away point.
    reports.boat = boat.get();
    const double start = boat->x();
    frames(12, 1000 / 24);  // half the sail
    EXPECT_GT(start - boat->x(), 0.7 * (start - ui::aiji::Boat::AWAY_X));
    EXPECT_TRUE(reports.trips.empty());
    frames(14, 1000 / 24);
    ASSERT_EQ(reports.trips.size(), 1u);
    EXPECT_DOUBLE_EQ(reports.boatX, ui::aiji::Boat::AWAY_X);
    const auto& trip = reports.trips[0];
    EXPECT_EQ(trip.store, "AiQinHai");
    EXPECT_TRUE(trip.boat);
    ASSERT_EQ(trip.persons.size(), 2u);
    EXPECT_EQ(trip.persons[0], a);
    EXPECT_EQ(trip.persons[1], b);
}

TEST_F(BoatTest, TheArrivingBoatSailsInWithThePassengersInTheirSeats) {
    auto a = person(5), b = person(6);
    a->setPosition(0, 48);
    b->setPosition(100, 48);
    vo::GameData::isBoat = true;
    vo::GameData::boatPersons = {a.get(), b.get()};
    auto boat = place<ui::aiqinhai::Boat>("ui.aiqinhai.Boat", 9015.65, 567.75);
    EXPECT_EQ(boat->x(), ui::aiqinhai::Boat::AWAY_X);
    ASSERT_EQ(boat->seat->numChildren(), 2);
    EXPECT_EQ(boat->seat->getChildAt(0), a);
    EXPECT_EQ(boat->seat->getChildAt(1), b);
    EXPECT_EQ(a->x(), 0);
    EXPECT_EQ(b->x(), 100);
    EXPECT_FALSE(vo::GameData::isBoat);
    EXPECT_TRUE(vo::GameData::boatPersons.empty());
    EXPECT_TRUE(reports.hooks.empty());
    frames(23, 1000 / 24);
    EXPECT_TRUE(reports.hooks.empty());  // still sailing in
    frames(3, 1000 / 24);
    EXPECT_DOUBLE_EQ(boat->x(), ui::aiqinhai::Boat::DOCK_X);
    EXPECT_EQ(reports.hooks, std::vector<bool>{false});
}

TEST_F(BoatTest, OutsideATripTheBoatIsAtItsDockAndLetsTheInputGo) {
    auto boat = place<ui::aiji::Boat>("ui.aiji.Boat", -368, 622);
    EXPECT_EQ(boat->x(), ui::aiji::Boat::DOCK_X);
    EXPECT_EQ(reports.hooks, std::vector<bool>{false});
    // Scrolled off and back into view: at the dock again, input on again.
    scene->removeChild(boat.get());
    scene->addChild(boat);
    EXPECT_EQ(reports.hooks, (std::vector<bool>{false, false}));
}

TEST_F(BoatTest, ALeverWhoseBoatIsCulledStillStartsTheTrip) {
    // The floor has the boat off the display; its lever is on screen.
    auto boat = rt::ClassRegistry::createAs<ui::aiqinhai::Boat>("ui.aiqinhai.Boat");
    boat->setPosition(ui::aiqinhai::Boat::DOCK_X, 567.75);
    auto lever = place<ui::aiqinhai::LaGan>("ui.aiqinhai.LaGan", 800, 576);
    pressLever(*lever);
    frames(40, 1000 / 24);
    EXPECT_TRUE(traced("[LOG]爱琴海边按钮"));
    ASSERT_EQ(reports.trips.size(), 1u);
    EXPECT_EQ(reports.trips[0].store, "AiJi");
    EXPECT_TRUE(reports.trips[0].persons.empty());
}

TEST_F(BoatTest, ATripNobodyTakesBringsTheBoatBackAndTheInputWithIt) {
    // No game activity hears the report (as when a scene change is under way):
    // the boat comes back to its dock and the input is let go.
    auto boat = place<ui::aiji::Boat>("ui.aiji.Boat", 817, 622);
    auto lever = place<ui::aiji::LaGan>("ui.aiji.LaGan", 981.55, 874);
    reports.hooks.clear();
    pressLever(*lever);
    frames(80, 1000 / 24);
    ASSERT_EQ(reports.trips.size(), 1u);
    EXPECT_DOUBLE_EQ(boat->x(), ui::aiji::Boat::DOCK_X);
    EXPECT_FALSE(boat->isSailing());
    ASSERT_FALSE(reports.hooks.empty());
    EXPECT_FALSE(reports.hooks.back());
}

TEST_F(BoatTest, TwoFingersOnOneLeverPullItOnce) {
    useTouch();
    auto boat = place<ui::aiji::Boat>("ui.aiji.Boat", 817, 622);
    auto lever = place<ui::aiji::LaGan>("ui.aiji.LaGan", 981.55, 874);
    reports.hooks.clear();
    pressLever(*lever, 1);
    pressLever(*lever, 2);
    frames(80, 1000 / 24);
    EXPECT_EQ(std::count(reports.hooks.begin(), reports.hooks.end(), true), 2);  // the lever's and the boat's
    EXPECT_EQ(reports.trips.size(), 1u);
    EXPECT_FALSE(reports.hooks.back());
}

TEST_F(BoatTest, ALeverWithoutABoatLetsTheInputGo) {
    // A world whose boat is not built yet.
    auto lever = place<ui::aiqinhai::LaGan>("ui.aiqinhai.LaGan", 800, 576);
    if (ui::aiqinhai::Boat::getInstance()) GTEST_SKIP() << "a boat of an earlier test is still alive";
    pressLever(*lever);
    frames(20);
    ASSERT_FALSE(reports.hooks.empty());
    EXPECT_FALSE(reports.hooks.back());
    EXPECT_EQ(lever->currentFrame(), 1);
}

}  // namespace
