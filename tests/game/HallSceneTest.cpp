/*
 * Puts the hall on a test stage and checks how the item table turns into a floor, how the night
 * layer's holes follow the lamps, and how the doors open and report their store. The fixture
 * stands in for the game activity: it lays a night layer over the scene and collects the store and
 * lamp reports that bubble out of taps. The floor and the dark layer build themselves on joining
 * the stage and are then scrolled together, so that holes and lamps stay aligned. Day and night
 * come from one shared listener that the tests flip, and they count on starting by day. Tests that
 * need drawn parts skip when the art is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameContent.h"
#include "SceneryFixture.h"
#include "core/DayNightListener.h"
#include "events/ExEvent.h"
#include "rt/assets/Library.h"
#include "rt/core/Trace.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/render/Renderer.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/Door.h"
#include "ui/shiwai/Lamp3.h"
#include "ui/shiwai/YouLeChang.h"
#include "ui/shiwai/YouLeChangDark.h"
#include "vo/Constant.h"
#include "vo/EnterStoreData.h"
#include "vo/LampData.h"
#include "vo/YouLeChangItems.h"

namespace {

using ui::base::Door;
using ui::shiwai::YouLeChang;
using ui::shiwai::YouLeChangDark;

constexpr double kScreenW = 1920;
// The floor's x at the hall's two ends and with the art's middle centred.
constexpr double kLeftEndX = -400;
// This is -9888: the art's right end, at floor x 400 + 11408 = 11808, then lands on screen x 1920.
constexpr double kRightEndX = kScreenW - 11808;
// Half the art is 5704 wide, so its middle is at floor x 6104, and a floor x of -5144 brings it to
// 960.
constexpr double kMiddleX = kScreenW / 2 - (400 + 11408 / 2.0);

// Guards the tests that need drawn parts. The table, the records and the doors' fixed numbers are
// checked without it.
bool hasHallArt() {
    return rt::Library::instance().has("ui.shiwai.YouLeChang");
}

// The hall's classes and art, a night layer above the scene, and the scene
// catching the reports the game activity would.
class HallScene : public testbed::SceneryFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.YouLeChang"); }

    HallScene() {
        nightLayer = std::make_shared<rt::Sprite>();
        nightLayer->setName("nightLayer");
        // The layer lies above the scene, so it and its children must let the mouse through, or
        // taps could end here instead of at a lamp or door.
        nightLayer->setMouseEnabled(false);
        nightLayer->setMouseChildren(false);
        stage.addChild(nightLayer);
        scene->listen(
            Door::ENTER_STORE,
            [this](rt::Event& e) {
                // A report of another event type, or one without store data, fails the test. The
                // ASSERT leaves just this lambda, before data is read.
                auto* ex = dynamic_cast<events::ExEvent*>(&e);
                const auto* data = ex ? ex->data<vo::EnterStoreData>() : nullptr;
                ASSERT_NE(data, nullptr);
                stores.push_back(data->store);
            },
            nullptr);
        catchLampReports();
    }
    // Null until addHall has run, because dark is made there.
    ui::base::DarkLayer* nightHoles() override { return dark.get(); }

    // The hall as the game activity sets it up: floor and night layer at x -400.
    void addHall() {
        floor = rt::ClassRegistry::createAs<YouLeChang>("ui.shiwai.YouLeChang");
        ASSERT_NE(floor, nullptr);
        // The position comes first because joining the stage is what sets the floor up. It starts
        // at the left end, so a test needs scrollTo just for other places.
        floor->setPosition(kLeftEndX, 0);
        scene->addChild(floor);
        dark = std::make_shared<YouLeChangDark>();
        dark->setPosition(kLeftEndX, 0);
        nightLayer->addChild(dark);
    }
    // Floor and night layer must get the same x, or the holes would drift away from their lamps.
    // Each update follows its setX, so that it works from the new position.
    void scrollTo(double x) {
        floor->setX(x);
        floor->update();
        dark->setX(x);
        dark->update();
    }
    static vo::SceneItemInfo::Ptr recordOf(const YouLeChang& hall, const std::string& cls) {
        // Records are searched in list order, so a class used by several rows gives the first of
        // them. No match gives null, so a caller that uses the result at once must ask for a class
        // the table holds.
        for (const auto& rec : hall.sceneItems)
            if (rec && rec->itemClassName() == cls) return rec;
        return nullptr;
    }
    static bool traced(const std::string& prefix, const std::string& ending) {
        const auto& lines = rt::Trace::lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            // Finding the prefix at position 0 means the line starts with it. The length check
            // must come before the compare: for a line shorter than the ending the subtraction
            // would wrap, and compare would throw.
            return l.rfind(prefix, 0) == 0 && l.size() >= ending.size() &&
                   l.compare(l.size() - ending.size(), ending.size(), ending) == 0;
        });
    }

    std::shared_ptr<rt::Sprite> nightLayer;
    std::shared_ptr<YouLeChang> floor;
    std::shared_ptr<YouLeChangDark> dark;
    std::vector<std::string> stores;
};

// --- the floor ---

using HallFloorTest = HallScene;

TEST_F(HallFloorTest, OffTheStageItHoldsTheTableAndItsWidth) {
    auto viaRegistry = rt::ClassRegistry::createAs<YouLeChang>("ui.shiwai.YouLeChang");
    auto viaMake = ui::base::BaseFloor::make<YouLeChang>();
    // Both ways of making a hall must give the same unbuilt floor, with its table filled and its
    // view width known.
    for (const auto& hall : {viaRegistry, viaMake}) {
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(hall->className(), "ui.shiwai.YouLeChang");
        ASSERT_EQ(hall->itemsData.size(), vo::YouLeChangItems::ITEMS.size());
        for (size_t i = 0; i < hall->itemsData.size(); ++i) {
            EXPECT_EQ(hall->itemsData[i].c, vo::YouLeChangItems::ITEMS[i].c) << "row " << i + 1;
            EXPECT_EQ(hall->itemsData[i].x, vo::YouLeChangItems::ITEMS[i].x) << "row " << i + 1;
        }
        ASSERT_TRUE(hall->scrollRect());
        EXPECT_EQ(hall->scrollRect()->x, 0);
        EXPECT_EQ(hall->scrollRect()->y, 0);
        // This is the art's bare width. The margins of 400 on either side are added once the floor
        // is on the stage.
        EXPECT_EQ(hall->scrollRect()->width, 11408);
        EXPECT_EQ(hall->scrollRect()->height, 1090);
        // Nothing is made before the stage.
        EXPECT_FALSE(hall->isSetUp());
        EXPECT_TRUE(hall->sceneItems.empty());
        EXPECT_EQ(hall->itemsLayer, nullptr);
    }
}

TEST_F(HallFloorTest, OnTheStageEveryOneOfItsRowsBecomesARecord) {
    addHall();
    ASSERT_TRUE(floor->isSetUp());
    ASSERT_TRUE(floor->scrollRect());
    // 11408 of art and 400 on each side make 12208, and maxX must agree with it.
    EXPECT_EQ(floor->scrollRect()->width, 12208);
    EXPECT_EQ(floor->scrollRect()->height, 1090);
    EXPECT_EQ(floor->maxX, 12208);

    // Every row becomes a record, in table order, at row x + 400.
    ASSERT_EQ(vo::YouLeChangItems::ITEMS.size(), 58u);
    // The list may be longer than the table, since the hall can add records of its own. The
    // table's rows must be the first 58, because the loop below matches them by index.
    ASSERT_GE(floor->sceneItems.size(), 58u);
    for (size_t i = 0; i < 58; ++i) {
        const auto& row = vo::YouLeChangItems::ITEMS[i];
        const auto& rec = floor->sceneItems[i];
        SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << row.c);
        EXPECT_EQ(rec->itemClassName(), row.c);
        // Records are kept in floor coordinates, so row 1 at 1591.5 becomes 1991.5. At the
        // starting floor x of -400 it shows at its table x again.
        EXPECT_DOUBLE_EQ(rec->x, row.x + 400);
        EXPECT_DOUBLE_EQ(rec->y, row.y);
        EXPECT_EQ(rec->isStatic, row.isStatic);
        EXPECT_EQ(rec->isTop, row.isTop);
        auto view = rec->view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->className(), row.c);
        EXPECT_EQ(view->name(), row.n);
        EXPECT_DOUBLE_EQ(view->x(), row.x + 400);
    }
    // Building the hall, its furniture and its residents traces no error.
    for (const auto& line : rt::Trace::lines()) {
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }
}

TEST_F(HallFloorTest, ScrollingShowsWhatIsNearTheScreen) {
    addHall();
    auto passport = recordOf(*floor, "ui.shiwai.Passport")->view();
    auto egypt = recordOf(*floor, "ui.shiwai.DoorAiJi")->view();
    // Left end: the passport by the service counter is in view, Egypt's door is not.
    EXPECT_TRUE(passport->isOnStage());
    // With the floor at -400 the passport is at screen x 1274, inside the 1920, while the door is
    // at 4688.3, far beyond the right edge.
    EXPECT_FALSE(egypt->isOnStage());

    // The floor goes to -4128.3. The door, at floor x 5088.3, is then at 960, and the passport, at
    // floor x 1674, is at -2454.3.
    scrollTo(-(4688.3 + 400) + kScreenW / 2);  // Egypt's door centred
    EXPECT_TRUE(egypt->isOnStage());
    EXPECT_FALSE(passport->isOnStage());

    // Right end: the art's right end meets the screen's right edge.
    scrollTo(kRightEndX);
    EXPECT_DOUBLE_EQ(floor->localToGlobal({11408 + 400, 0}).x, kScreenW);
    // At floor x -9888 the door is at -4799.7, far to the left of the screen.
    EXPECT_FALSE(egypt->isOnStage());
}

TEST_F(HallFloorTest, WithItsArtTheGroundAndStripsAreBuilt) {
    if (!hasHallArt()) GTEST_SKIP() << "no hall art in " << ASSETS_DIR << "/document yet";
    addHall();
    // The editor's parts become geometry and strips; the switch stays.
    EXPECT_EQ(floor->getChildByName("areaViews"), nullptr);
    EXPECT_EQ(floor->getChildByName("bg"), nullptr);
    EXPECT_EQ(floor->getChildByName("dayNightView"), nullptr);
    // The switch is drawn as an instance of its class, which may not be built yet.
    const bool hasSwitch = rt::ClassRegistry::has("ui.shiwai.DayNightSwitcher") ||
                           rt::Library::instance().has("ui.shiwai.DayNightSwitcher");
    // Compared with hasSwitch and not simply expected, so the test holds in both cases: the child
    // must be there when its class or art is known and absent when neither is.
    EXPECT_EQ(floor->getChildByName("dayNightSwitcher") != nullptr, hasSwitch);
    EXPECT_FALSE(floor->disableAreas.empty());
    EXPECT_FALSE(floor->disableTrapezoids.empty());
    EXPECT_FALSE(floor->bgs.empty());
    EXPECT_FALSE(floor->dayNightBlocks.empty());
    // The items, and the switch above them when it is there.
    EXPECT_EQ(floor->getChildAt(floor->numChildren() - (hasSwitch ? 2 : 1)), floor->itemsLayer);
    for (const auto& line : rt::Trace::lines()) {
        EXPECT_EQ(line.find("no bg art"), std::string::npos) << line;
        // Without the switch's class and art the floor may well report it as lacking, so that line
        // counts as an error just when the switch could be built.
        if (hasSwitch) {
            EXPECT_EQ(line.find("no dayNightSwitcher"), std::string::npos) << line;
        }
    }
}

// --- the night layer ---

using HallDarkTest = HallScene;

TEST_F(HallDarkTest, HolesAreNamedMembersClosedUntilTheirLamps) {
    if (!hasHallArt()) {
        // Without art the layer is empty and says which holes it lacks.
        auto bare = std::make_shared<YouLeChangDark>();
        // The members stay null when the art has no such child, so code that uses them directly
        // must check first.
        EXPECT_EQ(bare->lamp1, nullptr);
        EXPECT_EQ(bare->lamp6, nullptr);
        EXPECT_TRUE(traced("[ui.shiwai.YouLeChangDark]", "lamp6"));
        GTEST_SKIP() << "no hall art in " << ASSETS_DIR << "/document yet";
    }
    auto layer = std::make_shared<YouLeChangDark>();
    EXPECT_EQ(layer->className(), "ui.shiwai.YouLeChangDark");
    // The pairs share ownership of the layer's own holes, so changes to the layer show through
    // them. Their order matters, because artX below is matched to them by index.
    const std::pair<const char*, rt::DisplayObjectPtr> holes[] = {
        {"lamp1", layer->lamp1}, {"lamp4", layer->lamp4}, {"lamp5", layer->lamp5}, {"lamp6", layer->lamp6}};
    std::vector<double> artX;
    for (const auto& [name, hole] : holes) {
        ASSERT_NE(hole, nullptr) << name;
        EXPECT_EQ(hole->name(), name);
        // Taken before the layer joins the stage, because joining moves each hole by the floor's
        // margin of 400, as checked below.
        artX.push_back(hole->x());
    }
    layer->setX(kLeftEndX);
    nightLayer->addChild(layer);
    EXPECT_FALSE(layer->visible());  // day
    for (size_t i = 0; i < 4; ++i) {
        const auto& hole = holes[i].second;
        EXPECT_FALSE(hole->visible()) << holes[i].first;
        // Erase makes a visible hole cut through the darkness drawn beneath it in the layer. A
        // hole left visible would show light where no lamp is on.
        EXPECT_EQ(hole->blendMode(), rt::BlendMode::Erase) << holes[i].first;
        EXPECT_DOUBLE_EQ(hole->x(), artX[i] + 400) << holes[i].first;
    }
    // Every "lamp" child is one of the four.
    for (const auto& child : layer->children()) {
        // Other children are passed over. A lamp child outside the four members would be a hole
        // that this test has not seen closed.
        if (child->name().rfind("lamp", 0) != 0) continue;
        EXPECT_TRUE(child == layer->lamp1 || child == layer->lamp4 || child == layer->lamp5 || child == layer->lamp6)
            << child->name();
    }

    // This flips the shared state, so it means night because the test began by day.
    core::DayNightListener::getInstance().change();  // night
    EXPECT_TRUE(layer->visible());
    // True reports that a hole of this name was found. Opening one must leave the other three
    // closed.
    EXPECT_TRUE(layer->showHole("lamp1", true));
    EXPECT_TRUE(layer->lamp1->visible());
    EXPECT_FALSE(layer->lamp4->visible());
    EXPECT_FALSE(layer->lamp5->visible());
    EXPECT_FALSE(layer->lamp6->visible());
    layer->showHole("lamp1", false);
    EXPECT_FALSE(layer->lamp1->visible());
}

TEST_F(HallDarkTest, TheCounterLampSwitchesHoleSix) {
    // The lamp needs its two drawn frames.
    if (!rt::Library::instance().has("ui.shiwai.Lamp3") || !hasHallArt())
        GTEST_SKIP() << "no art for ui.shiwai.Lamp3 or the hall yet";
    addHall();
    auto lamp = rt::ClassRegistry::createAs<ui::shiwai::Lamp3>("ui.shiwai.Lamp3");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->className(), "ui.shiwai.Lamp3");
    // Frame 1 is the unlit lamp and frame 2 the lit one, as the first tap below shows.
    EXPECT_EQ(lamp->currentFrame(), 1);
    // The name ties the lamp to its hole: the report carries it, and the hole of the same name is
    // switched. It must be set before the first tap.
    lamp->setName("lamp6");
    lamp->setPosition(960, 700);
    scene->addChild(lamp);
    // The bounds are taken in stage coordinates, the ones tap needs. Their centre is used because
    // the lamp's own origin need not lie on its drawing.
    auto box = lamp->getBounds(&stage);
    const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};

    tap(centre);  // by day: the lamp and its hole, not the veil
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps[0].str, "lamp6");
    EXPECT_TRUE(lamps[0].visible);
    EXPECT_EQ(lamp->currentFrame(), 2);
    EXPECT_FALSE(dark->visible());
    // The hole's flag is its own and does not depend on the layer's. It is open now although the
    // layer is hidden by day, so nightfall finds it ready.
    EXPECT_TRUE(dark->lamp6->visible());

    core::DayNightListener::getInstance().change();  // nightfall keeps the hole open
    EXPECT_TRUE(dark->visible());
    EXPECT_TRUE(dark->lamp6->visible());
    EXPECT_FALSE(dark->lamp1->visible());

    tap(centre);
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_FALSE(lamps[1].visible);
    // The second tap closes the hole at night as well, while the layer itself follows the day and
    // not the lamp.
    EXPECT_FALSE(dark->lamp6->visible());
}

TEST_F(HallDarkTest, TheCounterLampHoleHangsAtTheCounterLamp) {
    if (!rt::Library::instance().has("ui.shiwai.ServiceCenter") || !hasHallArt())
        GTEST_SKIP() << "no art for ui.shiwai.ServiceCenter or the hall yet";
    // The counter's art alone (the class would take a doll from the panel).
    auto counterArt = std::make_shared<rt::MovieClip>("ui.shiwai.ServiceCenter");
    // The lamp's position is relative to the counter, so the counter's row position has to be
    // added to compare it with the hole.
    auto lamp = counterArt->getChildByName("lamp6");
    ASSERT_NE(lamp, nullptr);
    const auto& rows = vo::YouLeChangItems::ITEMS;
    auto row = std::find_if(rows.begin(), rows.end(),
                            [](const vo::SceneItemRow& r) { return r.c == "ui.shiwai.ServiceCenter"; });
    ASSERT_NE(row, rows.end());
    // This layer is kept off the stage on purpose. Joining it would add 400 to the hole's x, while
    // the row's x has no such margin.
    auto layer = std::make_shared<YouLeChangDark>();
    ASSERT_NE(layer->lamp6, nullptr);
    // Both in the hall's art coordinates: the light falls from the lamp itself.
    EXPECT_NEAR(layer->lamp6->x(), row->x + lamp->x(), 0.01);
    EXPECT_NEAR(layer->lamp6->y(), row->y + lamp->y(), 0.01);
}

// --- the doors ---

struct DoorCase {
    // The registry name the door is created by, which must also be its class in the table row.
    const char* cls;
    const char* store;
    // The x of the left and right leaf inside the door. The two need not travel equally far: the
    // first door's left leaf goes from -121 to -221, 100 units, and its right one from 104 to 221,
    // 117 units.
    vo::DoorLeafInfo closed, open;
    // Left, top, width and height around the door's origin. The first area runs from x -463 to 520
    // and from y -503 to 502.
    rt::Rect area;
    // Counts from 1, so the table lookup subtracts one.
    size_t row;
};
const DoorCase kDoors[] = {
    {"ui.shiwai.DoorAiJi", "AiJi", {-121, 104}, {-221, 221}, {-463, -503, 983, 1005}, 8},
    {"ui.shiwai.DoorAiQinHai", "AiQinHai", {-112, 112}, {-230, 230}, {-515, -488, 1018, 1047}, 7},
    {"ui.shiwai.DoorNanJi", "NanJi", {-116, 116}, {-190, 203}, {-642, -450, 1285, 900}, 9},
    {"ui.shiwai.DoorAmazon", "Amazon", {-116, 116}, {-236, 230}, {-577, -514, 1349, 1086}, 10},
};

using HallDoorTest = HallScene;

TEST_F(HallDoorTest, EachDoorCarriesItsWorldAndLeaves) {
    for (const auto& c : kDoors) {
        SCOPED_TRACE(c.cls);
        auto door = rt::ClassRegistry::createAs<Door>(c.cls);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->className(), c.cls);
        EXPECT_EQ(door->store, c.store);
        EXPECT_EQ(door->closeInfo.left, c.closed.left);
        EXPECT_EQ(door->closeInfo.right, c.closed.right);
        EXPECT_EQ(door->openInfo.left, c.open.left);
        EXPECT_EQ(door->openInfo.right, c.open.right);
        const rt::Rect area = door->getPlaceArea();
        EXPECT_EQ(area.x, c.area.x);
        EXPECT_EQ(area.y, c.area.y);
        EXPECT_EQ(area.width, c.area.width);
        EXPECT_EQ(area.height, c.area.height);
        // Only persons are let in.
        EXPECT_EQ(door->acceptableList, std::vector<int32_t>{vo::Constant::TYPE_PERSON});
        EXPECT_EQ(vo::YouLeChangItems::ITEMS.at(c.row - 1).c, c.cls);
        // The numbers above are held by the class itself, but the leaves are drawn parts and exist
        // just with the art. A new door must show them at the closed positions.
        if (hasHallArt()) {
            ASSERT_NE(door->leftDoor, nullptr);
            ASSERT_NE(door->rightDoor, nullptr);
            EXPECT_EQ(door->leftDoor->x(), c.closed.left);
            EXPECT_EQ(door->rightDoor->x(), c.closed.right);
        }
    }
}

TEST_F(HallDoorTest, ATapOpensTheDoorAndTheNextAsksForItsWorld) {
    if (!hasHallArt()) GTEST_SKIP() << "no hall art in " << ASSETS_DIR << "/document yet";
    for (const auto& c : kDoors) {
        SCOPED_TRACE(c.cls);
        // Reports pile up in the fixture, so those of the door before must go, or the single-entry
        // check at the end would fail from the second door on.
        stores.clear();
        auto door = rt::ClassRegistry::createAs<Door>(c.cls);
        ASSERT_NE(door, nullptr);
        door->setPosition(960, 540);
        scene->addChild(door);
        // The tap aims at the middle of doorView and not of the whole door, whose bounds may take
        // in other parts.
        auto box = door->doorView->getBounds(&stage);
        const rt::Point centre{box.x + box.width / 2, box.y + box.height / 2};

        tap(centre);
        EXPECT_TRUE(stores.empty());  // closed: it only opens
        frames(15);                   // 0.5 s and a little
        // The leaves are checked after the movement has ended. The tiny tolerance allows for
        // rounding in the tween, not for a leaf still on its way.
        EXPECT_NEAR(door->leftDoor->x(), c.open.left, 1e-9);
        EXPECT_NEAR(door->rightDoor->x(), c.open.right, 1e-9);

        tap(centre);
        // The whole list is compared, so the second tap must have asked for this store exactly
        // once.
        EXPECT_EQ(stores, std::vector<std::string>{c.store});
        scene->removeChild(door.get());
        // Tweens are shared by the whole program, so whatever this door left running is ended
        // before the next one takes its place.
        rt::Tweens::killAll();
    }
}

// --- pictures of the hall, to look at ---

using HallShots = HallScene;

TEST_F(HallShots, LeftMiddleAndRightByDayAndNight) {
    if (!hasHallArt()) GTEST_SKIP() << "no hall art in " << ASSETS_DIR << "/document yet";
    // The holes can be opened while it is still day, because they keep their state through the
    // change to night.
    addHall();
    // Every hole open at night, to see where the lamps' light falls.
    for (const char* hole : {"lamp1", "lamp4", "lamp5", "lamp6"}) dark->showHole(hole, true);
    // The pictures go into a folder beside the assets. Six names are used, from hall_left_day.png
    // to hall_right_night.png, so a later run writes to the same files.
    const auto dir = std::filesystem::path(ASSETS_DIR).parent_path() / "hall_shots";
    std::filesystem::create_directories(dir);
    struct Where {
        const char* name;
        double x;
    };
    // Day must come first: change() flips the state once, on the second round, and there is no
    // step back to day in the loop.
    for (bool night : {false, true}) {
        if (night) {
            core::DayNightListener::getInstance().change();
            frames(12);  // the sky's fade
        }
        for (const Where& w : {Where{"left", kLeftEndX}, Where{"middle", kMiddleX}, Where{"right", kRightEndX}}) {
            scrollTo(w.x);
            // One frame runs after the scroll, so that the stage has settled at the new place
            // before it is drawn.
            frame();
            const auto png = dir / (std::string("hall_") + w.name + (night ? "_night" : "_day") + ".png");
            // Just the writing is checked. What the picture shows is compared with nothing and has
            // to be judged by eye.
            EXPECT_TRUE(rt::Renderer::writeStagePng(stage, png.string())) << png;
        }
    }
}

}  // namespace
