/*
 * Taps, drops and waits on a door built from a test document, and checks its leaves, sounds and
 * events. A tap on the closed door opens it, a tap on the open one asks to enter its store, and
 * the door closes by itself after a time measured in frames. The fixture listens on the scene, the
 * door's parent, and sorts what arrives by payload type. Without the test document the tests are
 * skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "ItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "rt/assets/Library.h"
#include "rt/audio/FakeAudio.h"
#include "ui/base/Door.h"
#include "vo/Constant.h"
#include "vo/EnterStoreData.h"
#include "vo/PersonInDoorData.h"

namespace {

using testbed::ProbeItem;
using ui::base::Door;

constexpr double kDoorX = 960, kDoorY = 600;

class TestDoor : public Door {
public:
    TestDoor() : Door("FloorTestDoor") {}

protected:
    void initData() override {
        // Each pair holds the x of the left and the right leaf, so opening moves both 100 further
        // out.
        closeInfo = {-100, 100};
        openInfo = {-200, 200};
        store = "AiJi";
    }
};

class DoorTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadTestDocument("document-floor", "FloorTestDoor"); }
    DoorTest() {
        audio->setFallbackDuration(100);
        rt::Audio::install(audio);
        for (const char* type : {Door::ENTER_STORE, Door::PERSON_IN_DOOR}) {
            scene->listen(
                type,
                [this](rt::Event& e) {
                    auto* ex = dynamic_cast<events::ExEvent*>(&e);
                    if (!ex) return;
                    // One handler serves both event types, and the payload decides which list gets
                    // a copy. The copy can still be read after the event is gone.
                    if (auto* d = ex->data<vo::EnterStoreData>()) enters.push_back(*d);
                    if (auto* d = ex->data<vo::PersonInDoorData>()) persons.push_back(*d);
                },
                nullptr);
        }
    }
    ~DoorTest() override {
        stage.removeChildren();
        // Effects are stopped while the fake audio is still installed.
        controller::sound::SoundCtrller::getInstance().stopAllFxs();
        rt::Audio::install(nullptr);
    }
    void SetUp() override {
        if (!rt::Library::instance().has("FloorTestDoor")) GTEST_SKIP() << "no floor test document";
        door = Door::make<TestDoor>();
        door->setPosition(kDoorX, kDoorY);
        scene->addChild(door);
    }
    void tap() {
        press(kMouse, kDoorX, kDoorY - 100);
        frame(40);
        release(kMouse, kDoorX, kDoorY - 100);
    }
    void open() {
        tap();
        // 15 frames of 40 ms make 600 ms, enough for the leaves to finish moving.
        frames(15, 40);
        ASSERT_TRUE(door->isOpen);
    }
    int doorSounds() const {
        int n = 0;
        for (auto& play : audio->plays()) n += play.id == "FX_DOOR2";
        return n;
    }

    std::shared_ptr<rt::FakeAudio> audio = std::make_shared<rt::FakeAudio>();
    std::shared_ptr<TestDoor> door;
    std::vector<vo::EnterStoreData> enters;
    std::vector<vo::PersonInDoorData> persons;
};

TEST_F(DoorTest, OpensOnATapThenEntersItsWorld) {
    EXPECT_EQ(door->leftDoor->x(), -100);
    EXPECT_EQ(door->rightDoor->x(), 100);
    EXPECT_FALSE(door->aniView->isPlaying());

    tap();
    EXPECT_TRUE(door->isAnimating);
    EXPECT_EQ(doorSounds(), 1);
    tap();  // ignored while the leaves move
    EXPECT_EQ(doorSounds(), 1);
    frames(15, 40);
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->isAnimating);
    EXPECT_EQ(door->leftDoor->x(), -200);
    EXPECT_EQ(door->rightDoor->x(), 200);
    EXPECT_TRUE(door->aniView->isPlaying());
    EXPECT_TRUE(enters.empty());

    tap();
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].store, "AiJi");
    EXPECT_TRUE(door->isOpen);
}

TEST_F(DoorTest, TakesAPersonDroppedIntoTheOpenDoorway) {
    auto person = addItem(*scene, 0, 0, 100.0, 100.0, vo::Constant::TYPE_PERSON);
    // Places the person relative to the door's origin and asks the door whether it would take it.
    // Null means no.
    auto at = [&](double x, double y) {
        person->setPosition(kDoorX + x, kDoorY + y);
        return door->findHandler(vo::TouchedPointItem(person.get()));
    };
    EXPECT_EQ(at(0, 449), nullptr);  // closed
    open();
    struct Case {
        double x, y;
        bool taken;
    };
    // The doorway's bounds are exclusive: x has to lie between -175 and 175 and y below 450. So
    // 449 is taken and 450 is not, and 174 passes where 175 fails.
    for (const Case& c : {Case{0, 449, true}, Case{-175, 300, false}, Case{175, 300, false}, Case{0, 450, false},
                          Case{174, -200, true}})
        EXPECT_EQ(at(c.x, c.y) == door.get(), c.taken) << c.x << "," << c.y;
    auto toy = addItem(*scene, kDoorX, kDoorY);
    // The toy stands in the middle of the open doorway and is refused because it was not added as
    // a person.
    EXPECT_EQ(door->findHandler(vo::TouchedPointItem(toy.get())), nullptr);

    at(0, 449);
    door->handleDrop(vo::TouchedPointItem(person.get()));
    EXPECT_EQ(person->parent(), door.get());
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].person, person);
    EXPECT_EQ(persons[0].store, "AiJi");
    frames(20, 40);
    // The person is now a child of the door, so these are door coordinates: it has moved from (0,
    // 449) to the threshold at (0, 450).
    EXPECT_NEAR(person->x(), 0, 1e-6);
    EXPECT_NEAR(person->y(), 450, 1e-6);
}

TEST_F(DoorTest, ClosesAfterTenSecondsOfFrameClockTime) {
    open();
    // The time does not run from the tap: with the 0.6 s spent in open(), ten seconds would
    // already be over here.
    frames(99, 100);  // 9.9 s
    EXPECT_TRUE(door->isOpen);
    EXPECT_EQ(doorSounds(), 1);
    frames(2, 100);
    // The flag drops as soon as closing begins, before the frames below in which the leaves come
    // to rest.
    EXPECT_FALSE(door->isOpen);
    EXPECT_FALSE(door->aniView->isPlaying());
    EXPECT_EQ(doorSounds(), 2);
    frames(15, 40);
    EXPECT_EQ(door->leftDoor->x(), -100);
    EXPECT_EQ(door->rightDoor->x(), 100);
    // Closed again: a tap opens, it does not enter.
    tap();
    EXPECT_TRUE(door->isAnimating);
    EXPECT_TRUE(enters.empty());
}

}  // namespace
