// Scene changes of the game activity: the flight and the boat's black fade,
// the persons handed over through doors, boats and snapshots, the locks that
// keep a change from being lost, the panel lift, and what each scene logs and
// plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "../support/game/GameContent.h"
#include "../support/game/ItemFixture.h"
#include "GameApp.h"
#include "PanelLift.h"
#include "SceneChanger.h"
#include "ZhuanChang.h"
#include "controller/sound/SoundCtrller.h"
#include "events/ExEvent.h"
#include "rt/core/Trace.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/render/Renderer.h"
#include "ui/CrossPromo.h"
#include "ui/Store.h"
#include "ui/aiji/Boat.h"
#include "ui/aiqinhai/Boat.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/DarkLayer.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "vo/EnterStoreData.h"
#include "vo/HookData.h"
#include "vo/PersonInDoorData.h"

namespace {

using ui::base::Person;

class SceneChangeTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.AiJi"); }
    SceneChangeTest() {
        game = GameApp::getInstance();
        scene->addChild(game);
        panel = game->personPanel();
        // Every test starts in the hall with fresh worlds and no snapshots.
        game->changer().personInfos.clear();
        for (auto& [key, info] : game->storeInfos) info.view.reset(), info.dark.reset();
        vo::GameData::boatPersons.clear();
        vo::GameData::hasPuBu = true;
        panel->initWithInfo(nullptr, {person(1), person(6)});
        frame(40);
        rt::Trace::clear();
    }
    ~SceneChangeTest() override {
        game->dispatchEvent(events::ExEvent("HOOK", vo::HookData{false}));
        game->dispatchEvent(rt::Event("StopShake"));
        finish();
        if (!game->storeName().empty()) {
            game->back2Hall();
            finish();
        }
        game->releaseAllDrag();
        for (auto& [key, info] : game->storeInfos) info.view.reset(), info.dark.reset();
        game->changer().personInfos.clear();
        vo::GameData::boatPersons.clear();
        vo::GameData::isBoat = false;
        if (!game->floorVos.empty()) game->floorVos[0]->setX(-400);
        if (game->parent()) game->parent()->removeChild(game.get());
    }

    std::shared_ptr<Person> person(int n) const { return panel->getPerson(n); }
    // Runs frames until the change and its cover are over.
    void finish() {
        for (int i = 0; i < 400 && game->isChanging(); ++i) frame(40);
        frame(40);
    }
    void door(const std::string& key) {
        game->view->dispatchEvent(events::ExEvent("EnterStore", vo::EnterStoreData{key}, true));
    }
    // A person that walked into a hall door.
    void intoDoor(const std::string& key, int n) {
        auto p = person(n);
        game->view->addChild(p);
        vo::PersonInDoorData data;
        data.store = key;
        data.person = p;
        game->view->dispatchEvent(events::ExEvent("PersonInDoor", data, true));
    }
    std::vector<int> row() const {
        std::vector<int> skins;
        auto* list = panel->personList();
        for (int i = 0; i < static_cast<int>(list->numChildren()); ++i)
            if (auto* p = dynamic_cast<Person*>(list->getChildAt(i).get())) skins.push_back(p->skin());
        std::sort(skins.begin(), skins.end());
        return skins;
    }
    // Sails the boat out and runs frames until its report started the change.
    void sailOut(ui::base::BaseBoat& boat) {
        boat.doSail();
        for (int i = 0; i < 100 && !game->isChanging(); ++i) frame(40);
    }
    std::shared_ptr<ui::Store> world(const std::string& key) const { return game->storeInfos.at(key).view; }
    // Builds a world ahead of its first entry, as the activity would.
    std::shared_ptr<ui::Store> prebuild(const std::string& key) {
        auto& info = game->storeInfos.at(key);
        info.view = rt::ClassRegistry::createAs<ui::Store>(std::string(info.row->def));
        info.dark = rt::ClassRegistry::createAs<ui::base::DarkLayer>(std::string(info.row->darkDef));
        return info.view;
    }
    static bool traced(const std::string& text) {
        const auto& lines = rt::Trace::lines();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    std::shared_ptr<GameApp> game;
    std::shared_ptr<ui::base::PersonPanel> panel;
};

TEST_F(SceneChangeTest, DoorFlightSwitchesAfterSixAndAHalfSecondsAndBackReturnsWhereTheHallWasLeft) {
    auto promo = ui::CrossPromo::getInstance();
    promo->showBack(true);
    game->floorVos[0]->setX(-3000);
    door("AiJi");
    EXPECT_TRUE(game->zhuanChang->visible());
    EXPECT_EQ(game->zhuanChang->currentFrame(), 1);
    EXPECT_FALSE(promo->mapVisible());
    EXPECT_FALSE(game->mouseChildren());  // covered: no input
    frames(161, 40);                      // 6440 ms
    EXPECT_FALSE(world("AiJi")) << "switched early";
    frames(3, 40);
    ASSERT_TRUE(world("AiJi"));
    EXPECT_EQ(game->storeName(), "AiJi");
    EXPECT_EQ(world("AiJi")->parent(), game->storeLayer.get());
    EXPECT_EQ(game->storeInfos.at("AiJi").dark->parent(), game->storeDarkLayer.get());
    EXPECT_EQ(game->floorVos[0]->view()->parent(), nullptr);
    EXPECT_DOUBLE_EQ(world("AiJi")->x(), 960 - 2830);
    EXPECT_DOUBLE_EQ(game->storeInfos.at("AiJi").dark->x(), 960 - 2830);
    EXPECT_FALSE(promo->backVisible());  // the cover is still fading
    EXPECT_LT(game->zhuanChang->alpha(), 1);
    frames(14, 40);
    EXPECT_FALSE(game->zhuanChang->visible());
    EXPECT_EQ(game->zhuanChang->currentFrame(), 2);
    EXPECT_TRUE(promo->backVisible());
    EXPECT_FALSE(promo->mapVisible());
    EXPECT_TRUE(game->mouseChildren());

    // Scrolled to its right end, Egypt still reopens at its door's place.
    world("AiJi")->setX(1920 - 8800 - 400);
    promo->btnBack()->dispatchEvent(rt::PointerEvent(rt::PointerEvent::CLICK, 110, 100, -9999));
    EXPECT_TRUE(game->isChanging());
    finish();
    EXPECT_EQ(game->storeName(), "");
    EXPECT_EQ(world("AiJi")->parent(), nullptr);
    EXPECT_EQ(game->floorVos[0]->view()->parent(), game->view.get());
    EXPECT_DOUBLE_EQ(game->floorVos[0]->view()->x(), -3000);
    EXPECT_TRUE(promo->mapVisible());
    EXPECT_FALSE(promo->backVisible());
    door("AiJi");
    finish();
    EXPECT_DOUBLE_EQ(world("AiJi")->x(), 960 - 2830);
}

TEST_F(SceneChangeTest, UnderTheFlightTheHallLetsGoOfItsPixelsAndTheWorldIsPaintedBeforeTheSwitch) {
    auto hall = game->floorVos[0]->view();
    // Bitmaps of a floor's strips within left..right, and how many have pixels.
    auto strips = [](const ui::base::BaseFloor& floor, double left, double right) {
        std::pair<int, int> n;
        for (const auto* list : {&floor.bgs, &floor.dayNightBlocks})
            for (const auto& strip : *list) {
                if (!(strip.x > left - strip.width && strip.x < right + ui::base::BaseFloor::STRIP_OVERLAP)) continue;
                for (const auto& bmp : strip.bitmaps) {
                    ++n.first;
                    n.second += bmp && bmp->bitmapData() ? 1 : 0;
                }
            }
        return n;
    };
    ASSERT_GT(hall->liveStripCount(), 0);
    door("AiJi");
    frames(10, 40);  // the sky still fading in: the hall is seen
    EXPECT_TRUE(game->view->visible());
    EXPECT_GT(hall->liveStripCount(), 0);
    frames(10, 40);
    EXPECT_FALSE(game->view->visible());
    EXPECT_EQ(hall->liveStripCount(), 0);
    EXPECT_EQ(hall->bgLayer->numChildren(), 0);
    frames(141, 40);
    ASSERT_FALSE(world("AiJi")) << "switched early";
    frames(3, 40);
    ASSERT_TRUE(world("AiJi"));
    // Egypt at its door's place shows floor x 2830 - 960 on: the screen and
    // half a screen either side were painted under the flight.
    const double left = 2830 - 960, right = left + 1920;
    const auto [all, painted] = strips(*world("AiJi"), left - 960, right + 960);
    EXPECT_GT(all, 10);
    EXPECT_EQ(painted, all);
    EXPECT_TRUE(game->view->visible());  // as before the change; the hall is off it
    EXPECT_TRUE(game->storeLayer->visible());

    finish();
    game->back2Hall();
    ASSERT_TRUE(game->isChanging());
    frames(20, 40);
    EXPECT_FALSE(game->storeLayer->visible());
    EXPECT_FALSE(game->storeDarkLayer->visible());
    EXPECT_EQ(world("AiJi")->liveStripCount(), 0);
    finish();
    EXPECT_EQ(hall->parent(), game->view.get());
    EXPECT_TRUE(game->view->visible());
    EXPECT_TRUE(game->storeLayer->visible());
    EXPECT_TRUE(game->storeDarkLayer->visible());
    EXPECT_EQ(world("AiJi")->liveStripCount(), 0);
    const auto [hallAll, hallPainted] = strips(*hall, 400, 2320);
    EXPECT_GT(hallAll, 0);
    EXPECT_EQ(hallPainted, hallAll);
    EXPECT_GT(hall->bgLayer->numChildren(), 0);
}

TEST_F(SceneChangeTest, AWorldsFirstEntryFindsItsItemsPicturesMadeUnderTheFlight) {
    auto& renderer = rt::Renderer::shared();
    // Pictures that the items wholly on the screen still need: each drawn off
    // the stage twice, the renderer makes what it has not made before.
    auto toMake = [&](ui::Store& floor) {
        const uint64_t before = renderer.stats().rasterised;
        int shown = 0;
        for (const auto& item : floor.itemsLayer->children()) {
            const rt::Rect box = item->getBounds(&stage);
            if (box.x < 0 || box.y < 0 || box.right() > 1920 || box.bottom() > 1080) continue;
            ++shown;
            renderer.prepareObject(*item, floor.itemsLayer->concatenatedMatrix());
            renderer.prepareObject(*item, floor.itemsLayer->concatenatedMatrix());
        }
        EXPECT_GT(shown, 3);
        return renderer.stats().rasterised - before;
    };
    renderer.clearCache();
    door("AiJi");
    frames(164, 40);
    ASSERT_TRUE(world("AiJi"));
    ASSERT_TRUE(world("AiJi")->isSetUp());
    EXPECT_EQ(toMake(*world("AiJi")), 0u);
    renderer.clearCache();
    EXPECT_GT(toMake(*world("AiJi")), 3u);
}

TEST_F(SceneChangeTest, TheHallsPicturesAreMadeUnderTheFlightBackAFrameBudgetAtATime) {
    auto& renderer = rt::Renderer::shared();
    auto hall = game->floorVos[0]->view();
    // Pictures that the hall's items wholly on the screen still need.
    auto toMake = [&] {
        const uint64_t before = renderer.stats().rasterised;
        int shown = 0;
        for (const auto& item : hall->itemsLayer->children()) {
            const rt::Rect box = item->getBounds(&stage);
            if (box.x < 0 || box.y < 0 || box.right() > 1920 || box.bottom() > 1080) continue;
            ++shown;
            renderer.prepareObject(*item, hall->itemsLayer->concatenatedMatrix());
            renderer.prepareObject(*item, hall->itemsLayer->concatenatedMatrix());
        }
        EXPECT_GT(shown, 3);
        return renderer.stats().rasterised - before;
    };
    door("AiJi");
    finish();
    renderer.clearCache();
    game->back2Hall();
    ASSERT_TRUE(game->isChanging());
    // No frame under the flight makes more than its share of pictures and
    // one piece beyond it (the largest picture a piece has is 1 M pixels).
    const double share = SceneChanger::ART_PIXELS + 1024.0 * 1024.0;
    uint64_t made = 0, most = 0;
    for (int i = 0; i < 400 && hall->parent() != game->view.get(); ++i) {
        const uint64_t before = renderer.stats().rasterisedPixels;
        frame(40);
        if (hall->parent() == game->view.get()) break;  // the switch's own frame
        const uint64_t now = renderer.stats().rasterisedPixels - before;
        made += now;
        most = std::max(most, now);
    }
    ASSERT_EQ(hall->parent(), game->view.get());
    EXPECT_GT(made, uint64_t(4 * SceneChanger::ART_PIXELS)) << "hardly anything was made";
    EXPECT_LE(double(most), share);
    EXPECT_EQ(toMake(), 0u);
    renderer.clearCache();
    EXPECT_GT(toMake(), 3u);
}

TEST_F(SceneChangeTest, PersonsThroughTheDoorArriveSideBySideAndTheHallKeepsEveryoneElse) {
    // 13 stands on the hall floor; 1 and 6 sit at a counter.
    auto hall = game->floorVos[0]->view();
    auto standing = person(13);
    standing->setPosition(1500, 900);
    hall->addItem(standing);
    auto counter = std::make_shared<rt::Sprite>();
    auto seat = std::make_shared<rt::Sprite>();
    counter->addChild(seat);
    hall->addChild(counter);
    seat->addChild(person(1));
    seat->addChild(person(6));
    frames(30, 40);
    const rt::Point standAt{standing->x(), standing->y()};

    intoDoor("AiJi", 11);
    frames(10, 40);
    intoDoor("AiJi", 12);  // during the flight: joins the queue
    door("NanJi");         // a second change during the first: ignored
    EXPECT_TRUE(game->changer().personInDoors.size() == 2);
    finish();
    EXPECT_EQ(game->storeName(), "AiJi");
    EXPECT_FALSE(world("NanJi"));

    auto p11 = person(11), p12 = person(12);
    EXPECT_EQ(p11->parent(), world("AiJi")->itemsLayer.get());
    EXPECT_EQ(p12->parent(), world("AiJi")->itemsLayer.get());
    EXPECT_NEAR(p11->x(), 3033, 1e-6);
    EXPECT_NEAR(p12->x(), 3033 + p11->width(), 1e-6);
    // Egypt's residents stay out of the panel: 8 on the temple floor, 2 at
    // the fruit stall (both out of view).
    EXPECT_EQ(row(), (std::vector<int>{1, 3, 4, 5, 6, 7, 9, 10, 13}));
    EXPECT_TRUE(game->changer().personInDoors.empty());

    game->back2Hall();
    finish();
    // The hall's row as it was left, with the two who went through the door.
    EXPECT_EQ(row(), (std::vector<int>{2, 3, 4, 5, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(standing->parent(), hall->itemsLayer.get());
    EXPECT_NEAR(standing->x(), standAt.x, 1e-6);
    EXPECT_NEAR(standing->y(), standAt.y, 1e-6);
    EXPECT_EQ(person(1)->parent(), seat.get());
    EXPECT_EQ(person(6)->parent(), seat.get());
    EXPECT_EQ(seat->numChildren(), 2u);
    hall->removeChild(counter.get());
    hall->removeItem(standing.get());
}

TEST_F(SceneChangeTest, WorldSnapshotsKeepSeatsAndDropStaleStandingRecords) {
    intoDoor("AiJi", 11);
    finish();
    // Person 10 sits on something in Egypt; 11 stands where it arrived.
    auto egypt = world("AiJi");
    auto seat = std::make_shared<rt::Sprite>();
    seat->setName("seat");
    seat->setPosition(2500, 800);
    egypt->itemsLayer->addChild(seat);
    auto p10 = person(10);
    seat->addChild(p10);
    p10->setPosition(5, -20);

    game->back2Hall();
    finish();
    EXPECT_NE(p10->parent(), seat.get());
    ASSERT_EQ(seat->numChildren(), 1u);  // its placeholder
    const auto& snap = game->changer().personInfos.at("AiJi");
    EXPECT_TRUE(
        std::any_of(snap.others.begin(), snap.others.end(), [&](const auto& o) { return o.view == p10 && o.holder; }));

    // 11 went back into the hall's row; it comes through the door again.
    intoDoor("AiJi", 11);
    finish();
    EXPECT_EQ(p10->parent(), seat.get());
    EXPECT_EQ(seat->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(p10->x(), 5);
    EXPECT_EQ(person(11)->parent(), egypt->itemsLayer.get());
    EXPECT_NEAR(person(11)->x(), 3033, 1e-6);
    const auto inRow = row();
    EXPECT_EQ(std::count(inRow.begin(), inRow.end(), 11), 0);
}

TEST_F(SceneChangeTest, EachSceneLogsItsVisitsAndPlaysItsMusic) {
    auto& sound = controller::sound::SoundCtrller::getInstance();
    struct Case {
        const char* key;
        const char* name;
        bool hasPuBu;
        const char* music;
    };
    const std::vector<Case> cases = {
        {"NanJi", "南极", true, "BG_NANJI"},       {"AiQinHai", "爱琴海", true, "BG_AIQINHAI"},
        {"AiJi", "埃及", true, "BG_AIJI"},         {"Amazon", "亚马逊", true, "BG_AMAZON1"},
        {"Amazon", "亚马逊", false, "BG_AMAZON2"},
    };
    for (const auto& c : cases) {
        vo::GameData::hasPuBu = c.hasPuBu;
        rt::Trace::clear();
        door(c.key);
        finish();
        const std::string name = c.name;
        EXPECT_EQ(sound.music().sound_id(), c.music) << c.key;
        EXPECT_TRUE(traced("[LOG]停止计时事件大场景计时")) << c.key;
        EXPECT_TRUE(traced("[LOG]" + name + "进入")) << c.key;
        EXPECT_TRUE(traced("[LOG]开始计时事件" + name + "计时")) << c.key;
        rt::Trace::clear();
        game->back2Hall();
        finish();
        EXPECT_EQ(sound.music().sound_id(), "BG_GAME") << c.key;
        const auto& lines = rt::Trace::lines();
        auto at = [&](const std::string& t) { return std::find(lines.begin(), lines.end(), t) - lines.begin(); };
        EXPECT_LT(at("[LOG]停止计时事件" + name + "计时"), at("[LOG]" + name + "退出")) << c.key;
        EXPECT_LT(at("[LOG]" + name + "退出"), at("[LOG]进入大场景")) << c.key;
        EXPECT_LT(at("[LOG]进入大场景"), at("[LOG]开始计时事件大场景计时")) << c.key;
        EXPECT_LT(at("[LOG]开始计时事件大场景计时"), static_cast<long>(lines.size())) << c.key;
    }
}

TEST_F(SceneChangeTest, LockedInputKeepsTheBackButtonFromLosingABoatTrip) {
    door("AiJi");
    finish();
    // A boat's crossing or a shake holds the input: the back button waits.
    for (const char* lock : {"HOOK", "StartShake"}) {
        if (std::string(lock) == "HOOK")
            game->view->dispatchEvent(events::ExEvent("HOOK", vo::HookData{true}, true));
        else
            game->view->dispatchEvent(events::ExEvent("StartShake", {}, true));
        game->back2Hall();
        EXPECT_FALSE(game->isChanging()) << lock;
        game->dispatchEvent(events::ExEvent("HOOK", vo::HookData{false}));
        game->dispatchEvent(rt::Event("StopShake"));
    }
    // A boat's report while a change is under way starts nothing and hands
    // over no one.
    game->back2Hall();
    ASSERT_TRUE(game->isChanging());
    auto* boat = ui::aiji::Boat::getInstance();
    ASSERT_TRUE(boat);
    boat->seat->addChild(person(3));
    boat->doSail();
    frames(30, 40);
    EXPECT_TRUE(vo::GameData::boatPersons.empty());
    EXPECT_FALSE(vo::GameData::isBoat);
    finish();
    EXPECT_EQ(game->storeName(), "");
}

TEST_F(SceneChangeTest, BoatTripsFadeToBlackAndLeaveTheLeftBehindWaitingInThePanel) {
    // Both boats are rows of their worlds' tables.
    prebuild("AiQinHai");
    door("AiJi");
    finish();
    // Scrolled to the harbour at the left end, where the boat lies.
    world("AiJi")->setX(-400);
    world("AiJi")->update();
    auto* egyptBoat = ui::aiji::Boat::getInstance();
    ASSERT_TRUE(egyptBoat);
    ASSERT_TRUE(egyptBoat->isOnStage());
    auto a = person(10), b = person(11);
    egyptBoat->seat->addChild(a);
    auto notAPerson = std::make_shared<rt::Sprite>();  // an empty entry of the list
    egyptBoat->seat->addChild(notAPerson);
    egyptBoat->seat->addChild(b);

    // A and B sail to the island: black in 0.5 s, then the island at its right end.
    sailOut(*egyptBoat);
    egyptBoat->seat->removeChild(notAPerson.get());
    ASSERT_EQ(vo::GameData::boatPersons.size(), 2u);
    EXPECT_TRUE(game->darkLayer->visible());
    EXPECT_FALSE(game->zhuanChang->visible());
    frames(12, 40);
    EXPECT_EQ(game->storeName(), "AiJi");
    frames(1, 40);
    ASSERT_EQ(game->storeName(), "AiQinHai");
    EXPECT_DOUBLE_EQ(world("AiQinHai")->x(), 1920 - 9000 - 400);
    auto* islandBoat = ui::aiqinhai::Boat::getInstance();
    ASSERT_TRUE(islandBoat);
    EXPECT_EQ(a->parent(), islandBoat->seat.get());
    EXPECT_EQ(b->parent(), islandBoat->seat.get());
    EXPECT_TRUE(vo::GameData::boatPersons.empty());
    EXPECT_TRUE(game->mouseChildren() == false);  // still covered
    frames(7, 40);                                // 0.3 s wait: still black
    EXPECT_DOUBLE_EQ(game->darkLayer->alpha(), 1);
    finish();
    EXPECT_FALSE(game->darkLayer->visible());
    EXPECT_TRUE(ui::CrossPromo::getInstance()->backVisible());
    // The input comes back when the boat has sailed in to its dock.
    EXPECT_FALSE(game->mouseChildren());
    frames(6, 40);
    EXPECT_TRUE(game->mouseChildren());

    // B stays on the island; A sails back alone and arrives aboard in Egypt,
    // which opens at its left end; B waits in Egypt's panel.
    world("AiQinHai")->addItem(b);
    sailOut(*islandBoat);
    finish();
    ASSERT_EQ(game->storeName(), "AiJi");
    EXPECT_DOUBLE_EQ(world("AiJi")->x(), -400);
    EXPECT_EQ(a->parent(), egyptBoat->seat.get());
    EXPECT_EQ(egyptBoat->seat->numChildren(), 1u);  // no placeholders left behind
    EXPECT_EQ(b->parent(), panel->personList());
}

TEST_F(SceneChangeTest, OpenPanelLiftsTheSceneAndIdleClosesIt) {
    door("AiJi");
    finish();
    panel->dispatchEvent(events::ExEvent(ui::base::PersonPanel::PANEL_MOVE, -1));
    frames(2, 40);
    EXPECT_DOUBLE_EQ(game->view->y(), -52.8 * 2);
    frame(40);
    EXPECT_DOUBLE_EQ(game->view->y(), -113);
    EXPECT_DOUBLE_EQ(game->storeLayer->y(), -113);
    EXPECT_DOUBLE_EQ(game->dragLayer->y(), 0);
    EXPECT_TRUE(game->panelLift().isWatchingPanel());
    // More than 10 s without panel activity closes it and lowers the scene.
    for (int i = 0; i < 300 && game->view->y() != 0; ++i) frame(40);
    EXPECT_FALSE(game->panelLift().isWatchingPanel());
    EXPECT_DOUBLE_EQ(game->view->y(), 0);
    EXPECT_DOUBLE_EQ(game->storeLayer->y(), 0);

    // A change always starts from a lowered scene.
    panel->dispatchEvent(events::ExEvent(ui::base::PersonPanel::PANEL_MOVE, -1));
    frames(5, 40);
    game->back2Hall();
    finish();
    EXPECT_DOUBLE_EQ(game->view->y(), 0);
    EXPECT_FALSE(game->panelLift().isWatchingPanel());
}

}  // namespace
