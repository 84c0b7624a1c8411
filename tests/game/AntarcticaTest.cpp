// Antarctica furnished: every row of its table built, and the rules of its
// games, cabin and outdoors with a seeded random source.
#include <gtest/gtest.h>

#include "../support/game/GameContent.h"
#include "../support/game/ItemFixture.h"
#include "events/ExEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/Store.h"
#include "ui/base/FoodItem.h"
#include "ui/base/Hat.h"
#include "ui/base/IDropHandler.h"
#include "ui/nanji/BiLu.h"
#include "ui/nanji/BingDiao.h"
#include "ui/nanji/Boot.h"
#include "ui/nanji/ChaHu.h"
#include "ui/nanji/Fires.h"
#include "ui/nanji/FishGame.h"
#include "ui/nanji/GBox.h"
#include "ui/nanji/KaoYu.h"
#include "ui/nanji/NanJiIceBlock.h"
#include "ui/nanji/PanZi.h"
#include "ui/nanji/QiE.h"
#include "ui/nanji/SnowBallGame.h"
#include "ui/nanji/SnowMountain.h"
#include "ui/nanji/WoodHouse.h"
#include "ui/shiwai/TeaCup.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/LampData.h"
#include "vo/NanJiGiftData.h"
#include "vo/NanJiItems.h"

namespace {

using testbed::ProbeItem;
using vo::Constant;

class AntarcticaTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.nanji.WoodHouse"); }
    AntarcticaTest() { rt::Random::seed(1); }

    template <class T>
    std::shared_ptr<T> make(const std::string& cls, double x = 0, double y = 0) {
        return placeClass<T>(cls, x, y);
    }
    std::shared_ptr<ProbeItem> itemAt(rt::Container& in, double x, double y, int32_t type, double w = 40,
                                      double h = 40) {
        auto item = std::make_shared<ProbeItem>(w, h, type);
        item->setPosition(x, y);
        in.addChild(item);
        return item;
    }
};

TEST_F(AntarcticaTest, EveryRowBuildsAtTheFirstEntry) {
    ASSERT_EQ(vo::NanJiItems::ITEMS.size(), 33u);
    for (const auto& row : vo::NanJiItems::ITEMS) EXPECT_TRUE(rt::ClassRegistry::has(row.c)) << row.c;
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.nanji.NanJi");
    ASSERT_TRUE(world);
    world->setX(-400);
    scene->addChild(world);
    // The rows first, in row order, then the two sticks of the world's art.
    ASSERT_EQ(world->sceneItems.size(), 35u);
    for (size_t i = 0; i < 33; ++i) {
        auto view = world->sceneItems[i]->view();
        ASSERT_TRUE(view) << i;
        EXPECT_EQ(view->className(), vo::NanJiItems::ITEMS[i].c) << i;
    }
    // The table's scales on the two small gift boxes.
    EXPECT_NEAR(world->sceneItems[0]->view()->scaleX(), 0.572, 1e-9);
    EXPECT_NEAR(world->sceneItems[1]->view()->scaleY(), 0.751, 1e-9);
    EXPECT_EQ(world->sceneItems[33]->view()->className(), "ui.nanji.MianHuaShuZhi1");
    EXPECT_EQ(world->sceneItems[34]->view()->className(), "ui.nanji.MianHuaShuZhi2");
}

TEST_F(AntarcticaTest, SnowmanZonesTakeHandsScarfAndHat) {
    auto snowman = make<ui::nanji::SnowBallGame>("ui.nanji.SnowBallGame", 1000, 500);
    ASSERT_TRUE(snowman && snowman->ani && snowman->hat && snowman->weijin);
    struct Case {
        const char* what;
        int32_t type;
        double x, y;  // in the snowman
        bool taken;
    };
    for (const Case& c : {Case{"right hand at its spot", Constant::TYPE_SNOW_MAN_RIGHT_HAND, 20, 3, true},
                          Case{"right hand on the left spot", Constant::TYPE_SNOW_MAN_RIGHT_HAND, -231, 30, false},
                          Case{"left hand at its spot", Constant::TYPE_SNOW_MAN_LEFT_HAND, -231, 30, true},
                          Case{"left hand too low", Constant::TYPE_SNOW_MAN_LEFT_HAND, -231, 125, false},
                          Case{"scarf near the neck", Constant::TYPE_SNOW_MAN_WEI_JIN, -106, 100, true},
                          Case{"scarf far off", Constant::TYPE_SNOW_MAN_WEI_JIN, 120, 160, false}}) {
        auto part = itemAt(*scene, 1000 + c.x, 500 + c.y, c.type);
        vo::TouchedPointItem record(part.get());
        EXPECT_EQ(snowman->findHandler(record) == snowman.get(), c.taken) << c.what;
        scene->removeChild(part.get());
    }
    // A hand goes behind the snowman and moves to its spot; the snowman wiggles.
    auto right = itemAt(*scene, 1030, 500, Constant::TYPE_SNOW_MAN_RIGHT_HAND);
    snowman->handleDrop(vo::TouchedPointItem(right.get()));
    EXPECT_EQ(snowman->getChildIndex(right.get()), 0);
    EXPECT_EQ(snowman->ani->currentFrame(), ui::nanji::SnowBallGame::WIGGLE_FRAME);
    frames(20);
    EXPECT_NEAR(right->x(), 20, 1e-6);
    EXPECT_NEAR(right->y(), 3, 1e-6);
    EXPECT_EQ(snowman->ani->currentFrame(), 1);

    // Hats: the second one worn sends the first back to the ground.
    auto first = make<ui::base::Hat>("ui.hats.Hat3", 1000 - 109, 500 - 60);
    auto second = make<ui::base::Hat>("ui.nanji.ShuiTongHat", 1000 - 109, 500 - 60);
    ASSERT_TRUE(first && second);
    vo::TouchedPointItem firstRecord(first.get());
    ASSERT_EQ(snowman->findHandler(firstRecord), snowman.get());
    snowman->handleDrop(firstRecord);
    EXPECT_EQ(snowman->hat->currentFrame(), 3);
    EXPECT_FALSE(first->visible());
    probe.seen.clear();
    snowman->handleDrop(vo::TouchedPointItem(second.get()));
    EXPECT_EQ(snowman->hat->currentFrame(), 20);
    EXPECT_TRUE(first->visible());
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen[0].record->view.get(), first.get());

    // A press on the worn hat gives it back and starts its drag (the first
    // hat, let go, is taken away by the floor in the game).
    snowman->removeChild(first.get());
    probe.seen.clear();
    rt::Point hatAt = snowman->hat->localToGlobal({-109, -90});
    press(kMouse, hatAt.x, hatAt.y);
    EXPECT_EQ(snowman->hat->currentFrame(), snowman->noHatFrame());
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    EXPECT_FALSE(snowman->wornHat);
    release(kMouse, hatAt.x, hatAt.y);

    // A second scarf sends the worn one back; a press on the look gives the new one back.
    auto scarf1 = itemAt(*scene, 1000 - 106, 500 + 55, Constant::TYPE_SNOW_MAN_WEI_JIN);
    auto scarf2 = itemAt(*scene, 1000 - 106, 500 + 55, Constant::TYPE_SNOW_MAN_WEI_JIN);
    snowman->handleDrop(vo::TouchedPointItem(scarf1.get()));
    EXPECT_TRUE(snowman->weijin->visible());
    EXPECT_FALSE(scarf1->visible());
    probe.seen.clear();
    snowman->handleDrop(vo::TouchedPointItem(scarf2.get()));
    EXPECT_TRUE(scarf1->visible());
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen[0].record->view.get(), scarf1.get());
    snowman->removeChild(scarf1.get());
    probe.seen.clear();
    rt::Point scarfAt = snowman->weijin->localToGlobal({0, 10});
    press(kMouse, scarfAt.x, scarfAt.y);
    EXPECT_FALSE(snowman->weijin->visible());
    EXPECT_TRUE(scarf2->visible());
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    release(kMouse, scarfAt.x, scarfAt.y);
}

TEST_F(AntarcticaTest, FishingPoolRecyclingAndTheEndlessBoot) {
    auto hole = make<ui::nanji::FishGame>("ui.nanji.FishGame", 800, 500);
    ASSERT_TRUE(hole);
    EXPECT_EQ(ui::nanji::FishGame::getInstance(), hole.get());
    std::vector<int> sorted = hole->pool;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    auto tap = [&] {
        press(kMouse, 820, 580);
        frame(10);
        release(kMouse, 820, 580);
    };
    auto castAndReel = [&] {
        tap();
        EXPECT_EQ(hole->currentFrame(), ui::nanji::FishGame::CASTING);
        // A tap storm while it casts and reels changes nothing.
        for (int i = 0; i < 5; ++i) tap();
        frames(40);
        EXPECT_FALSE(hole->isStepping());
        EXPECT_EQ(hole->currentFrame(), ui::nanji::FishGame::REELING);
    };
    // An untaken catch goes back at the front of the pool.
    size_t before = hole->pool.size();
    castAndReel();
    int offered = hole->offered();
    tap();
    EXPECT_EQ(hole->currentFrame(), ui::nanji::FishGame::IDLE);
    if (offered != ui::nanji::FishGame::NOTHING) {
        EXPECT_EQ(hole->pool.size(), before);
        EXPECT_EQ(hole->pool.front(), offered);
    }
    // doRecycle appends once.
    hole->pool = {5};
    hole->doRecycle(2);
    hole->doRecycle(2);
    EXPECT_EQ(hole->pool, (std::vector<int>{5, 2}));
    // Emptied, it deals catch 4, a boot, without end (or nothing).
    hole->pool.clear();
    for (int i = 0; i < 4; ++i) {
        castAndReel();
        EXPECT_TRUE(hole->offered() == ui::nanji::FishGame::ENDLESS || hole->offered() == ui::nanji::FishGame::NOTHING);
        if (hole->offered() == ui::nanji::FishGame::ENDLESS) {
            auto* items = hole->items();
            ASSERT_TRUE(items);
            ASSERT_GT(items->numChildren(), 0);
            auto boot = items->getChildAt(0);
            EXPECT_EQ(boot->className(), "ui.nanji.Boot");
            // Pressed out of the hole, it is dragged away.
            probe.seen.clear();
            rt::Point at = items->localToGlobal({0, -40});
            press(kMouse, at.x, at.y);
            EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
            EXPECT_EQ(items->currentFrame(), ui::nanji::FishGame::NOTHING);
            ASSERT_TRUE(boot->parent());
            release(kMouse, at.x, at.y);
            boot->parent()->removeChild(boot.get());  // the drag layer's, in the game
        }
        tap();
        EXPECT_TRUE(hole->pool.empty());
    }
    // An untaken boot of the empty pool is dealt again later.
    while (hole->offered() != ui::nanji::FishGame::ENDLESS) {
        tap();
        castAndReel();
    }
    tap();
    EXPECT_EQ(hole->pool, (std::vector<int>{ui::nanji::FishGame::ENDLESS}));
    hole->pool.clear();
    // A boot sent back (a bin) is the next catch.
    auto boot = make<ui::nanji::Boot>("ui.nanji.Boot", 100, 100);
    boot->reborn();
    EXPECT_FALSE(boot->parent());
    EXPECT_EQ(hole->pool, (std::vector<int>{2}));
}

TEST_F(AntarcticaTest, SculptureBreaksAndTheBagDealsEachOnce) {
    auto sculpture = rt::ClassRegistry::createAs<ui::nanji::BingDiao>("ui.nanji.BingDiao");
    sculpture->setPosition(900, 900);
    std::vector<int> dealt;
    for (int i = 0; i < 6; ++i) {
        scene->addChild(sculpture);
        dealt.push_back(sculpture->currentFrame());
        ASSERT_TRUE(sculpture->sculpture());
        EXPECT_EQ(sculpture->sculpture()->currentFrame(), 1);
        // A whole one survives a re-entry.
        scene->removeChild(sculpture.get());
        scene->addChild(sculpture);
        EXPECT_EQ(sculpture->currentFrame(), dealt.back());
        press(kMouse, 900, 700);
        frame(10);
        release(kMouse, 900, 700);
        EXPECT_TRUE(sculpture->destroyed);
        EXPECT_EQ(sculpture->sculpture()->currentFrame(), 2);
        scene->removeChild(sculpture.get());
    }
    for (int half : {0, 3}) {
        std::vector<int> three(dealt.begin() + half, dealt.begin() + half + 3);
        std::sort(three.begin(), three.end());
        EXPECT_EQ(three, (std::vector<int>{2, 3, 4}));
    }
}

TEST_F(AntarcticaTest, GiftBoxReleasesLastToFirstAndKeepsWhatNobodyTakes) {
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.nanji.NanJi");
    world->setX(-400);
    scene->addChild(world);
    std::shared_ptr<ui::nanji::GBox> box;
    for (const auto& rec : world->sceneItems) {
        if (rec->view() && rec->view()->className() == "ui.nanji.GBox1")
            box = std::dynamic_pointer_cast<ui::nanji::GBox>(rec->view());
    }
    ASSERT_TRUE(box);
    std::vector<std::string> released;
    struct Watch : rt::Object {
        std::vector<std::string>* out;
        rt::DisplayObjectPtr last;
        void on(events::ExEvent& e) {
            if (auto* d = e.data<vo::NanJiGiftData>()) {
                out->push_back(d->view->className());
                last = d->view;
            }
        }
    } watch;
    watch.out = &released;
    scene->addEventListener("NanJiGift", &watch, &Watch::on);
    world->setX(400 - 2923.4 - 400 + 960);
    world->update();
    ASSERT_TRUE(box->isOnStage());
    for (int i = 0; i < 3; ++i) {
        rt::Point at = box->localToGlobal({0, -40});
        press(kMouse, at.x, at.y);
        release(kMouse, at.x, at.y);
        frames(14);
        EXPECT_FALSE(box->visible()) << i;
        // The balloon is placed over the box; in the game it floats off.
        ASSERT_TRUE(watch.last && watch.last->parent()) << i;
        world->removeItem(watch.last.get());
        watch.last->parent()->removeChild(watch.last.get());
        // Hidden until it has been off screen and back.
        box->parent()->removeChild(box.get());
        world->update();
        EXPECT_EQ(box->visible(), i < 2) << i;
    }
    EXPECT_EQ(released, (std::vector<std::string>{"ui.nanji.Bubble3", "ui.nanji.Bubble2", "ui.nanji.Bubble1"}));

    // With no world above it, the surprise stays in the box.
    auto lone = make<ui::nanji::GBox>("ui.nanji.GBox4", 500, 500);
    rt::Point at = lone->localToGlobal({0, -40});
    press(kMouse, at.x, at.y);
    release(kMouse, at.x, at.y);
    frames(14);
    EXPECT_TRUE(lone->visible());
    EXPECT_EQ(lone->surprises.size(), 1u);
}

TEST_F(AntarcticaTest, CabinFloorBandsAndHatStands) {
    using W = ui::nanji::WoodHouse;
    // A person at (0, 600) settles at 495; high on the wall it drops to its band.
    EXPECT_EQ(W::settle(true, false, {0, 600}, {}, 0).y, -105);
    EXPECT_EQ(W::settle(true, false, {-500, 100}, {}, 0).y, 305);
    EXPECT_EQ(W::settle(true, false, {-700, 460}, {}, 0).y, 0);
    // Items by their rectangle's band.
    EXPECT_EQ(W::settle(false, false, {}, {-800, 100, 50, 50}, 0).y, 303);
    EXPECT_EQ(W::settle(false, false, {}, {0, 300, 100, 40}, 0).y, 8);
    // A hat near a stand hangs on it; above the stand's top it moves down to it.
    rt::Point onStand = W::settle(false, true, {}, {780 - 30 - 40, 150, 80, 50}, 0);
    EXPECT_EQ(onStand.x, 30);
    EXPECT_EQ(onStand.y, 0);
    rt::Point tooHigh = W::settle(false, true, {}, {-777 - 40, -100, 80, 50}, 0);
    EXPECT_EQ(tooHigh.x, 0);
    EXPECT_EQ(tooHigh.y, 50);
}

TEST_F(AntarcticaTest, RopePointsAndTheLongRope) {
    using M = ui::nanji::SnowMountain;
    struct Case {
        rt::Point at;
        int rope;
        rt::Point hang;
        bool left;
    };
    for (const Case& c : {Case{{100, 60}, -1, {119, 60}, true}, Case{{200, 200}, -1, {169, 200}, false},
                          Case{{200, -200}, -1, {169, -109}, false},
                          // in the windows of points 3 and 4: the earlier one decides
                          Case{{-90, 20}, 2, {-65, 104}, false}, Case{{-340, 0}, 0, {-358, 83}, true}}) {
        EXPECT_EQ(M::ropeFor(c.at), c.rope) << c.at.x << "," << c.at.y;
        bool left = !c.left;
        rt::Point h = M::hangPoint(c.at, left);
        EXPECT_EQ(h.x, c.hang.x) << c.at.x << "," << c.at.y;
        EXPECT_EQ(h.y, c.hang.y) << c.at.x << "," << c.at.y;
        EXPECT_EQ(left, c.left) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(M::ropeFor({400, 300}), -2);
}

TEST_F(AntarcticaTest, RackSwapsItsItemAndPenguinEatsOnlyWhatItCan) {
    auto rack = make<ui::nanji::KaoYu>("ui.nanji.KaoYu1", 600, 600);
    ASSERT_TRUE(rack && rack->container);
    const int held = rack->container->numChildren();
    auto fish = itemAt(*scene, 600 + 20 - 15, 600, Constant::TYPE_FISH);
    vo::TouchedPointItem record(fish.get());
    ASSERT_EQ(rack->findHandler(record), rack.get());
    probe.seen.clear();
    rack->handleDrop(record);
    EXPECT_EQ(fish->parent(), rack->container.get());
    frames(20);
    // What it held before is pushed off.
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_DROP), static_cast<size_t>(held));
    auto boot = itemAt(*scene, 605, 600, 0);
    vo::TouchedPointItem bootRecord(boot.get());
    EXPECT_EQ(rack->findHandler(bootRecord), nullptr);

    auto penguin = make<ui::nanji::QiE>("ui.nanji.QiE", 300, 600);
    ASSERT_TRUE(penguin && penguin->eatAni);
    auto thing = itemAt(*scene, 298, 600 - 24 + 20, 0);
    ui::base::FoodMoveData::send(thing.get());
    EXPECT_FALSE(penguin->isEating());  // nothing eaten: no munching
    auto sweet = make<ui::base::InteractiveObj>("ui.nanji.KaoMianHuaTang", 298, 600 - 24 + 30);
    ui::base::FoodMoveData::send(sweet.get());
    EXPECT_TRUE(penguin->isEating());
    frames(60);
    EXPECT_FALSE(penguin->isEating());
}

TEST_F(AntarcticaTest, BothFiresSendTheirHolesFirstOnScreenAndOnEveryTap) {
    struct Lamps : rt::Object {
        std::vector<std::pair<std::string, bool>> seen;
        void on(events::ExEvent& e) {
            if (auto* d = e.data<vo::LampData>()) seen.emplace_back(d->str, d->visible);
        }
    } lamps;
    scene->addEventListener("Lamp", &lamps, &Lamps::on);
    auto fire = make<ui::nanji::Fires>("ui.nanji.Fires", 600, 500);
    auto hearth = make<ui::nanji::BiLu>("ui.nanji.BiLu", 1300, 500);
    ASSERT_TRUE(fire && hearth);
    using Seen = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(lamps.seen, (Seen{{"lamp2", true}, {"lamp1", true}}));
    // Off screen and back: nothing is sent again.
    scene->removeChild(fire.get());
    scene->addChild(fire);
    EXPECT_EQ(lamps.seen.size(), 2u);
    lamps.seen.clear();
    for (int i = 0; i < 2; ++i) {
        press(kMouse, 600, 620);
        frame(10);
        release(kMouse, 600, 620);
        rt::Point h = hearth->localToGlobal({0, 60});
        press(kMouse, h.x, h.y);
        frame(10);
        release(kMouse, h.x, h.y);
    }
    EXPECT_EQ(lamps.seen, (Seen{{"lamp2", false}, {"lamp1", false}, {"lamp2", true}, {"lamp1", true}}));
    EXPECT_TRUE(fire->isBurning());
    EXPECT_TRUE(hearth->isBurning());
}

TEST_F(AntarcticaTest, TeapotFillsOneEmptyCupAtATime) {
    auto pot = make<ui::nanji::ChaHu>("ui.nanji.ChaHu", 500, 500);
    auto full = make<ui::shiwai::TeaCup>("ui.shiwai.TeaCup", 540, 520);
    ASSERT_TRUE(pot && full);
    full->setContent(ui::shiwai::TeaCup::WATER);
    // A full cup does not call the teapot over.
    pot->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    EXPECT_FALSE(pot->isDropping());
    // Two empty cups in reach: the first that hears it wins, the second stays empty.
    scene->removeChild(full.get());
    auto first = make<ui::shiwai::TeaCup>("ui.shiwai.TeaCup", 540, 520);
    auto second = make<ui::shiwai::TeaCup>("ui.shiwai.TeaCup", 460, 520);
    pot->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    EXPECT_TRUE(pot->isDropping());
    EXPECT_NE(first->isEmpty(), second->isEmpty());
    // It flies over, pours once and lets itself drop.
    probe.seen.clear();
    frames(60);
    EXPECT_FALSE(pot->isDropping());
    EXPECT_EQ(pot->currentFrame(), 1);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen[0].record->view.get(), pot.get());
}

TEST_F(AntarcticaTest, BadInputLosesNothing) {
    // Two dolls on one rope point both hang there.
    auto hill = make<ui::nanji::SnowMountain>("ui.nanji.SnowMountain", 1000, 600);
    std::vector<std::shared_ptr<ProbeItem>> dolls;
    for (int i = 0; i < 2; ++i) {
        auto doll = itemAt(*scene, 1000 - 340, 600 + 10, Constant::TYPE_PERSON);
        vo::TouchedPointItem record(doll.get());
        ASSERT_EQ(hill->findHandler(record), hill.get()) << i;
        hill->handleDrop(record);
        dolls.push_back(doll);
    }
    frames(20);
    for (const auto& doll : dolls) {
        EXPECT_EQ(doll->parent(), hill.get());
        EXPECT_NEAR(doll->x(), -358, 1e-6);
        EXPECT_NEAR(doll->y(), 83, 1e-6);
        ASSERT_FALSE(doll->actions.empty());
        EXPECT_EQ(doll->actions.back(), vo::ItemAction::ON_ROPE);
    }
    // A gift box is no drop target: a boot dropped on it goes to the ground.
    auto box = make<ui::nanji::GBox>("ui.nanji.GBox4", 500, 500);
    EXPECT_EQ(dynamic_cast<ui::base::IDropHandler*>(box.get()), nullptr);
    // A person dropped on the rack, or a boot, is refused by its accept list.
    auto rack = make<ui::nanji::KaoYu>("ui.nanji.KaoYu2", 300, 300);
    auto person = itemAt(*scene, 308, 300, Constant::TYPE_PERSON);
    vo::TouchedPointItem personRecord(person.get());
    EXPECT_EQ(rack->findHandler(personRecord), nullptr);
}

TEST_F(AntarcticaTest, CabinSetsUpOnceAndSettlesWhatIsDropped) {
    auto cabin = make<ui::nanji::WoodHouse>("ui.nanji.WoodHouse", 1000, 300);
    ASSERT_TRUE(cabin && cabin->container);
    // Set up on its first showing: the cake on the plate, two folded outfits.
    auto plate = std::dynamic_pointer_cast<ui::nanji::PanZi>(cabin->container->getChildByName("plante"));
    ASSERT_TRUE(plate);
    ASSERT_EQ(plate->itemLayer->numChildren(), 1);
    EXPECT_EQ(plate->itemLayer->getChildAt(0)->name(), "cake");
    int outfits = 0;
    for (const auto& c : cabin->container->children()) outfits += c->className() == "ui.base.Cloth";
    EXPECT_EQ(outfits, 2);
    // A person dropped low in the cabin settles on its front line.
    auto doll = itemAt(*scene, 1000, 300 + 600, Constant::TYPE_PERSON);
    vo::TouchedPointItem record(doll.get());
    ASSERT_EQ(cabin->findHandler(record), cabin.get());
    cabin->handleDrop(record);
    frames(20);
    EXPECT_EQ(doll->parent(), cabin->container.get());
    EXPECT_NEAR(doll->y(), 495, 1e-6);
    // The plate takes a small thing set on it, not one held high above it.
    rt::Point on = plate->localToGlobal({0, 0});
    auto sweet = itemAt(*scene, on.x, on.y, 0, 60, 40);
    EXPECT_EQ(plate->findHandler(vo::TouchedPointItem(sweet.get())), plate.get());
    sweet->setY(on.y - 100);
    EXPECT_EQ(plate->findHandler(vo::TouchedPointItem(sweet.get())), nullptr);
    // The gift box kept in the cabin shows again on the cabin's next showing.
    auto box = std::dynamic_pointer_cast<ui::nanji::GBox>(cabin->container->getChildByName("gb7"));
    ASSERT_TRUE(box);
    box->setVisible(false);
    scene->removeChild(cabin.get());
    scene->addChild(cabin);
    EXPECT_TRUE(box->visible());
    outfits = 0;
    for (const auto& c : cabin->container->children()) outfits += c->className() == "ui.base.Cloth";
    EXPECT_EQ(outfits, 2);
    // A press at the window drops a puff of snow that takes itself away.
    rt::Point window = cabin->clickView->localToGlobal({150, -165});
    press(kMouse, window.x, window.y);
    release(kMouse, window.x, window.y);
    int puffs = 0;
    for (const auto& c : cabin->children()) puffs += c->className() == "ui.nanji.DropSnow";
    EXPECT_EQ(puffs, 1);
    frames(30);
    puffs = 0;
    for (const auto& c : cabin->children()) puffs += c->className() == "ui.nanji.DropSnow";
    EXPECT_EQ(puffs, 0);
}

TEST_F(AntarcticaTest, IceFloeLinesForPersons) {
    auto floe = make<ui::nanji::NanJiIceBlock>("ui.nanji.NanJiIceBlock", 1000, 100);
    ASSERT_TRUE(floe);
    struct Case {
        double y;
        bool taken;
        double endY;
    };
    for (const Case& c : {Case{200, true, 167}, Case{0, true, 137}, Case{150, true, 150}, Case{210, false, 0}}) {
        auto doll = itemAt(*scene, 1000, 100 + c.y, Constant::TYPE_PERSON);
        vo::TouchedPointItem record(doll.get());
        ASSERT_EQ(floe->findHandler(record) == floe.get(), c.taken) << c.y;
        if (!c.taken) continue;
        floe->handleDrop(record);
        frames(20);
        EXPECT_EQ(doll->parent(), floe.get()) << c.y;
        EXPECT_NEAR(doll->y(), c.endY, 1e-6) << c.y;
    }
}

}  // namespace
