/*
 * Treats the tea cup as a small state machine whose content is a frame number: three frames with
 * something to drink, one with just a bag and one empty. Drinking, dropping a bag in, pulling it
 * out at the rim and a teapot passing by move the cup between them, while lastTea keeps the bag
 * that is inside. Tests set a frame directly or get there through drops, presses and messages.
 * Food and teapot messages go through shared broadcasters, so cups and watchers meet there without
 * knowing each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "ui/base/FoodItem.h"
#include "ui/shiwai/ITeaPot.h"
#include "ui/shiwai/TeaCup.h"
#include "ui/shiwai/TeaPack.h"
#include "vo/GameData.h"
#include "vo/TouchedPointItem.h"

namespace {

using ui::shiwai::TeaCup;
using ui::shiwai::TeaPack;

// Stands in for the Antarctic teapot: pours from the first "Pure" on.
class StandInPot : public testbed::ProbeItem, public ui::shiwai::ITeaPot {
public:
    bool isDropping() const override { return dropping; }
    void doAction(const vo::ItemAction& action) override {
        ProbeItem::doAction(action);
        if (action.type == vo::ItemAction::PURE) {
            // Set while the MOVE is still going round, so a cup reached later in the same
            // broadcast already sees a pouring pot.
            dropping = true;
            pours.push_back(action.pt);
        }
    }
    void dragMove() {
        ui::shiwai::TeaPotMoveData data;
        data.obj = this;
        // The message lives on the stack and is gone once broadcast returns.
        ui::shiwai::ITeaPot::listener().broadcast(ui::shiwai::ITeaPot::MOVE, data);
    }
    bool dropping = false;
    std::vector<rt::Point> pours;
};

class FoodWatcher : public rt::Object {
public:
    void onFood(ui::base::FoodMoveData& d) { seen.push_back(d.obj.get()); }
    std::vector<rt::DisplayObject*> seen;
};

class TeaCupTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.TeaCup"); }
    TeaCupTest() { audio->setFallbackDuration(500); }
    void SetUp() override {
        // A skip in SetUp also skips the test body, so the null cup is not touched when the art is
        // absent.
        if (!rt::Library::instance().has("ui.shiwai.TeaCup")) GTEST_SKIP() << "no tea cup art";
        cup = addItem<TeaCup>(*scene, 800, 600);
        ASSERT_TRUE(cup->water);
        last = cup->emptyFrame();
    }
    // A bag let go with its origin at a point of the cup; true when the cup took it.
    bool dropBag(const std::shared_ptr<TeaPack>& bag, double lx, double ly) { return dropAt(*cup, bag, lx, ly); }
    int plays(const std::string& id) const { return startedPlays(id); }

    std::shared_ptr<TeaCup> cup;
    int last = 0;
};

TEST_F(TeaCupTest, DrinkingEmptiesTheLiquidAndLeavesTheBag) {
    EXPECT_EQ(last, 5);
    EXPECT_EQ(cup->content(), last);
    struct Case {
        int from, to;
        bool empty, sip;
    };
    // The bag decides where drinking ends: 1 and 2 go to the empty frame 5, while 3 goes to 4 and
    // keeps the bag. Frame 4 counts as empty and yet still makes the sip sound; frame 5 is silent.
    const Case cases[] = {{1, last, false, true},
                          {2, last, false, true},
                          {3, 4, false, true},
                          {4, 4, true, true},
                          {last, last, true, false}};
    int sips = 0;
    for (const Case& c : cases) {
        cup->setContent(c.from);
        EXPECT_EQ(cup->isEmpty(), c.empty) << c.from;
        cup->doDrink();
        // Plays are not cleared between rows, so the expected total grows 1, 2, 3, 4 and stays at
        // 4.
        sips += c.sip;
        EXPECT_EQ(cup->content(), c.to) << c.from;
        EXPECT_EQ(plays("FX_HE_YIN_LIAO"), sips) << c.from;
    }
}

TEST_F(TeaCupTest, ADraggedCupOffersOnlyWhatCanBeDrunk) {
    FoodWatcher watcher;
    vo::GameData::foodListener.addListener(&FoodWatcher::onFood, &watcher);
    for (int frame : {1, 2, 3, 4, 5}) {
        cup->setContent(frame);
        watcher.seen.clear();
        cup->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
        cup->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));
        // One message at most, so DRAG_STOP must add none to the one sent by DRAG_MOVE.
        EXPECT_EQ(watcher.seen.size(), frame < 4 ? 1u : 0u) << frame;
        if (!watcher.seen.empty()) {
            EXPECT_EQ(watcher.seen[0], cup.get());
        }
    }
    // The watcher is a local and must leave the shared listener before it goes out of scope.
    vo::GameData::foodListener.removeListener(&FoodWatcher::onFood, &watcher);
}

TEST_F(TeaCupTest, ABagGoesIntoTheRimAndASecondOneIsRefused) {
    auto bag = std::make_shared<TeaPack>();
    EXPECT_FALSE(dropBag(bag, 70, -30));  // beside the rim
    EXPECT_FALSE(dropBag(bag, 0, 10));    // below the cup
    ASSERT_TRUE(dropBag(bag, 10, -30));
    EXPECT_EQ(bag->parent(), cup.get());
    // Dropped at 10, -30, the bag moves to a fixed place in the cup and is hidden; the cup's own
    // frame shows it, and the object waits to be handed out again.
    EXPECT_FALSE(bag->visible());
    EXPECT_EQ(bag->x(), 8);
    EXPECT_EQ(bag->y(), -50);
    EXPECT_EQ(cup->lastTea, bag);
    EXPECT_EQ(cup->content(), TeaCup::BAG_IN_EMPTY);

    // The second bag stays where it is, in the scene.
    auto second = std::make_shared<TeaPack>();
    EXPECT_FALSE(dropBag(second, 10, -30));
    EXPECT_EQ(second->parent(), scene.get());
    EXPECT_EQ(cup->lastTea, bag);
    EXPECT_EQ(cup->content(), TeaCup::BAG_IN_EMPTY);
    EXPECT_FALSE(rt::Trace::lines().empty());

    // In a filled cup: frame 3.
    auto other = addItem<TeaCup>(*scene, 400, 600);
    other->setContent(TeaCup::COFFEE);
    vo::TouchedPointItem record(second.get());
    // The same offset of 10, -30 that the first cup accepted, now for a cup at 400, 600.
    second->setPosition(400 + 10, 600 - 30);
    ASSERT_EQ(other->findHandler(record), other.get());
    other->handleDrop(record);
    EXPECT_EQ(other->content(), TeaCup::BAG_IN_FILLED);
}

TEST_F(TeaCupTest, APressAtTheRimPullsTheBagOut) {
    struct Case {
        int frame;
        bool hasBag;
        int after;
    };
    // The last row shows a bag on the frame with no bag object behind it: the press must still
    // yield a TeaPack, so the cup has to supply one.
    const Case cases[] = {{TeaCup::BAG_IN_EMPTY, true, 5},
                          {TeaCup::BAG_IN_FILLED, true, TeaCup::COFFEE},
                          {TeaCup::BAG_IN_EMPTY, false, 5}};
    for (const Case& c : cases) {
        std::shared_ptr<TeaPack> bag;
        if (c.hasBag) {
            bag = std::make_shared<TeaPack>();
            // Picks the content from which a dropped bag leads to the frame under test: empty
            // gives BAG_IN_EMPTY, COFFEE gives BAG_IN_FILLED.
            cup->setContent(c.frame == TeaCup::BAG_IN_EMPTY ? last : TeaCup::COFFEE);
            ASSERT_TRUE(dropBag(bag, 10, -30));
        } else {
            cup->lastTea.reset();
            cup->setContent(c.frame);
        }
        ASSERT_EQ(cup->content(), c.frame);
        probe.seen.clear();
        rt::Point rim = cup->localToGlobal({2, -40});
        press(kMouse, rim.x, rim.y);
        // Pulling the bag starts its drag within the press itself, with no frame in between.
        ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u) << c.frame;
        auto pulled = probe.seen.back().record->view.lock();
        ASSERT_TRUE(std::dynamic_pointer_cast<TeaPack>(pulled));
        if (bag) {
            EXPECT_EQ(pulled, bag);
        }
        EXPECT_TRUE(pulled->visible());
        EXPECT_EQ(probe.seen.back().record->touchedId, -9999);
        EXPECT_EQ(cup->content(), c.after);
        EXPECT_FALSE(cup->lastTea);
        release(kMouse, rim.x, rim.y);
        // Clears the bag away so that the next row meets the cup alone.
        pulled->parent()->removeChild(pulled.get());
    }
    // Without a bag the rim press is the cup's own press.
    cup->setContent(TeaCup::COFFEE);
    probe.seen.clear();
    rt::Point rim = cup->localToGlobal({2, -40});
    press(kMouse, rim.x, rim.y);
    // The cup's own drag, unlike the bag's, is given a few frames to begin.
    frames(4, 40);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    EXPECT_EQ(probe.seen.back().record->view.get(), cup.get());
    release(kMouse, rim.x, rim.y);
}

TEST_F(TeaCupTest, TheTeapotFillsOnlyTheFirstEmptyCupNearIt) {
    auto second = addItem<TeaCup>(*scene, 860, 600);
    auto dry = addItem<TeaCup>(*scene, 780, 600);
    // Near the pot and without liquid, but the bag inside rules it out for filling.
    dry->setContent(TeaCup::BAG_IN_EMPTY);
    auto offStage = std::make_shared<TeaCup>();
    auto pot = addItem<StandInPot>(*scene, 500, 600);
    pot->dragMove();  // too far
    EXPECT_TRUE(pot->pours.empty());
    // Halfway between the cups at 800 and 860, 30 from each sideways, so distance cannot decide
    // and the cup added first wins.
    pot->setPosition(830, 560);
    pot->dragMove();
    ASSERT_EQ(pot->pours.size(), 1u);
    EXPECT_NEAR(pot->pours[0].x, 870, 1e-9);
    EXPECT_NEAR(pot->pours[0].y, 428, 1e-9);
    EXPECT_EQ(cup->content(), TeaCup::WATER);
    EXPECT_EQ(second->content(), second->emptyFrame());
    EXPECT_EQ(dry->content(), TeaCup::BAG_IN_EMPTY);
    EXPECT_EQ(offStage->content(), offStage->emptyFrame());
    // Once it has stopped pouring, the next cup.
    pot->dropping = false;
    pot->dragMove();
    ASSERT_EQ(pot->pours.size(), 2u);
    EXPECT_EQ(second->content(), TeaCup::WATER);
}

}  // namespace
