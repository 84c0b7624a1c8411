// The forest's puzzle: coins into the two carved pillars, the statue they
// unlock, the waterfall its switch opens and closes with the forest's music,
// and the cave's pegs behind the fall.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameContent.h"
#include "SceneryFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Cloth.h"
#include "ui/base/Hat.h"
#include "ui/yamaxun/CoinView.h"
#include "ui/yamaxun/DiaoShuZhuZi.h"
#include "ui/yamaxun/DiaoXiang.h"
#include "ui/yamaxun/PuBu.h"
#include "ui/yamaxun/PuBuC.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/ItemAction.h"

namespace {

using testbed::ProbeItem;
using ui::yamaxun::CoinView;
using ui::yamaxun::DiaoShuZhuZi;
using ui::yamaxun::DiaoXiang;
using ui::yamaxun::PuBu;
using ui::yamaxun::PuBuC;

class AmazonPuzzleTest : public testbed::SceneryFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.yamaxun.PuBu"); }

    template <class T>
    std::shared_ptr<T> make(const char* cls, double x, double y) {
        return placeClass<T>(cls, x, y);
    }
    // A coin moved by the finger to (dx, dy) from the pillar's slot.
    std::shared_ptr<CoinView> dragCoinNear(const DiaoShuZhuZi& pillar, double dx, double dy) {
        auto coin = std::make_shared<CoinView>();
        scene->addChild(coin);
        rt::Point slot = pillar.localToGlobal({DiaoShuZhuZi::slotPoint().x + dx, DiaoShuZhuZi::slotPoint().y + dy});
        coin->setPosition(slot.x, slot.y);
        coin->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
        return coin;
    }
    static std::string music() { return controller::sound::SoundCtrller::getInstance().music().sound_id(); }
};

TEST_F(AmazonPuzzleTest, APillarTakesACoinOnlyCloserThanFiftyToItsSlot) {
    auto left = make<DiaoShuZhuZi>("ui.yamaxun.DiaoShuZhuZi", 500, 300);
    auto right = make<DiaoShuZhuZi>("ui.yamaxun.DiaoShuZhuZi", 1300, 300);
    auto statue = make<DiaoXiang>("ui.yamaxun.DiaoXiang", 900, 500);
    ASSERT_FALSE(left->getChildByName("coinView")->visible());

    // At 50 (here along a diagonal) the coin is only passing by.
    auto far = dragCoinNear(*left, 30, 40);
    EXPECT_EQ(far->parent(), scene.get());
    EXPECT_FALSE(left->isFilled());

    auto near = dragCoinNear(*left, 0, -49);
    EXPECT_EQ(near->parent(), nullptr);  // gone under the finger, no drop follows
    EXPECT_TRUE(left->isFilled());
    EXPECT_TRUE(left->getChildByName("coinView")->visible());
    EXPECT_EQ(DiaoShuZhuZi::count, 1);
    EXPECT_TRUE(traced("[LOG]亚马逊找到金币1"));
    EXPECT_EQ(plays("FX_COIN_RIGHT"), 1);
    frames(30);
    EXPECT_FALSE(statue->isUnlocked());

    // A full pillar leaves the next coin alone; the other pillar takes it.
    auto again = dragCoinNear(*left, 0, 0);
    EXPECT_EQ(again->parent(), scene.get());
    auto second = dragCoinNear(*right, 10, 10);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(DiaoShuZhuZi::count, 2);
    EXPECT_TRUE(traced("[LOG]亚马逊找到金币2"));
    EXPECT_EQ(plays("FX_SWITCH_SHOW"), 1);
    frames(40);
    EXPECT_TRUE(statue->isUnlocked());
}

TEST_F(AmazonPuzzleTest, OneCoinHeardByTwoEmptyPillarsFillsOne) {
    auto a = make<DiaoShuZhuZi>("ui.yamaxun.DiaoShuZhuZi", 500, 300);
    auto b = make<DiaoShuZhuZi>("ui.yamaxun.DiaoShuZhuZi", 510, 300);
    dragCoinNear(*a, 5, 0);
    EXPECT_NE(a->isFilled(), b->isFilled());
    EXPECT_EQ(DiaoShuZhuZi::count, 1);
}

TEST_F(AmazonPuzzleTest, ACoinDraggedWhereThePillarIsNotShownIsIgnored) {
    auto pillar = make<DiaoShuZhuZi>("ui.yamaxun.DiaoShuZhuZi", 500, 300);
    scene->removeChild(pillar.get());  // the forest left for another scene
    auto coin = std::make_shared<CoinView>();
    scene->addChild(coin);
    coin->setPosition(500 - 9, 300 + 25);  // where the slot would be on the screen
    coin->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    EXPECT_EQ(coin->parent(), scene.get());
    EXPECT_FALSE(pillar->isFilled());
    EXPECT_EQ(DiaoShuZhuZi::count, 0);
}

TEST_F(AmazonPuzzleTest, ATapOnAPillarSwitchesBothFlames) {
    auto pillar = make<DiaoShuZhuZi>("ui.yamaxun.DiaoShuZhuZi", 500, 300);
    auto fire = pillar->getChildByName("fire");
    auto fire2 = pillar->getChildByName("fire2");
    ASSERT_TRUE(fire && fire2);
    EXPECT_TRUE(fire->visible());
    rt::Point at = pillar->localToGlobal({-9, 150});
    for (bool on : {false, true}) {
        press(kMouse, at.x, at.y);
        frame();
        release(kMouse, at.x, at.y);
        EXPECT_EQ(fire->visible(), on);
        EXPECT_EQ(fire2->visible(), on);
    }
}

TEST_F(AmazonPuzzleTest, TheStatueSwitchRunsTheWaterfallAndItsMusic) {
    auto fall = make<PuBu>("ui.yamaxun.PuBu", 960, 400);
    auto statue = make<DiaoXiang>("ui.yamaxun.DiaoXiang", 960, 500);
    rt::MovieClip* ani2 = statue->getChild<rt::MovieClip>("ani2").get();
    ASSERT_TRUE(ani2);
    // Locked: any tap toggles the second clip only.
    statue->onTap({960, 500});
    EXPECT_EQ(ani2->currentFrame(), 2);
    statue->onTap({960, 500});
    EXPECT_EQ(ani2->currentFrame(), 1);
    EXPECT_FALSE(traced("[LOG]爱琴海切换瀑布"));

    statue->doUnlock();
    frames(40);
    ASSERT_TRUE(statue->isUnlocked());
    auto switcher = statue->getChild<rt::MovieClip>("ani")->getChildByName("switcher");
    ASSERT_TRUE(switcher);
    rt::Rect box = switcher->getBounds(&stage);
    rt::Point onSwitch{box.x + box.width / 2, box.y + box.height / 2};
    PuBuC* cave = fall->cave();
    ASSERT_TRUE(cave);
    EXPECT_TRUE(vo::GameData::hasPuBu);
    EXPECT_FALSE(cave->visible());

    statue->onTap(onSwitch);  // opening
    EXPECT_EQ(fall->ani()->currentFrame(), PuBu::FRAME_OPENING);
    EXPECT_FALSE(vo::GameData::hasPuBu);
    EXPECT_TRUE(cave->visible());
    EXPECT_EQ(music(), "BG_AMAZON3");
    frames(10);
    statue->onTap(onSwitch);  // ignored while it opens, but logged
    EXPECT_EQ(fall->ani()->currentFrame(), PuBu::FRAME_OPENING);
    frames(70);
    EXPECT_EQ(music(), "BG_AMAZON2");
    EXPECT_TRUE(fall->isOpen());

    statue->onTap(onSwitch);  // closing
    EXPECT_EQ(fall->ani()->currentFrame(), PuBu::FRAME_CLOSING);
    EXPECT_TRUE(vo::GameData::hasPuBu);
    EXPECT_EQ(music(), "BG_AMAZON1");
    frames(10);
    statue->onTap(onSwitch);
    EXPECT_EQ(fall->ani()->currentFrame(), PuBu::FRAME_CLOSING);
    frames(70);
    EXPECT_EQ(fall->ani()->currentFrame(), PuBu::FRAME_CLOSED);
    EXPECT_FALSE(cave->visible());
    EXPECT_EQ(music(), "BG_AMAZON1");
    size_t logged = 0;
    for (const auto& line : rt::Trace::lines()) logged += line.find("[LOG]爱琴海切换瀑布") != std::string::npos;
    EXPECT_EQ(logged, 4u);
    // A tap beside the switch toggles the second clip.
    statue->onTap({onSwitch.x + 600, onSwitch.y - 500});
    EXPECT_EQ(ani2->currentFrame(), 2);
}

TEST_F(AmazonPuzzleTest, AFallThatFinishesOpeningAfterTheChildLeftKeepsTheMusicOfTheScene) {
    auto fall = make<PuBu>("ui.yamaxun.PuBu", 960, 400);
    fall->toggle();
    EXPECT_EQ(music(), "BG_AMAZON3");
    controller::sound::SoundCtrller::getInstance().showMusic("BG_MAIN");
    scene->removeChild(fall.get());
    frames(80);
    ASSERT_TRUE(fall->curAni());
    EXPECT_EQ(fall->curAni()->currentFrame(), fall->curAni()->totalFrames());  // it played on
    EXPECT_EQ(music(), "BG_MAIN");
}

TEST_F(AmazonPuzzleTest, TheCaveTakesNothingWhileTheFallIsClosedAndNeverAPerson) {
    auto fall = make<PuBu>("ui.yamaxun.PuBu", 960, 400);
    auto item = addItem(*scene, 0, 0, 40, 40);
    auto person = addItem(*scene, 0, 0, 40, 100, vo::Constant::TYPE_PERSON);
    auto at = [&](const std::shared_ptr<ProbeItem>& it, double x, double y) {
        rt::Point p = fall->localToGlobal({x, y});
        it->setPosition(p.x, p.y);
        return fall->findHandler(vo::TouchedPointItem(it.get()));
    };
    EXPECT_EQ(at(item, 0, 200), nullptr);
    fall->toggle();
    EXPECT_EQ(at(item, 0, 200), fall->cave());
    EXPECT_EQ(at(person, 0, 200), nullptr);
    EXPECT_EQ(at(item, 0, 460), nullptr);  // its bottom below 453
}

TEST_F(AmazonPuzzleTest, PegsHandOutAndTakeTheirClothesAndHats) {
    auto fall = make<PuBu>("ui.yamaxun.PuBu", 960, 400);
    fall->toggle();
    frames(70);
    PuBuC* cave = fall->cave();
    rt::MovieClip* c1 = cave->peg("c1");
    rt::MovieClip* c2 = cave->peg("c2");
    rt::MovieClip* h1 = cave->peg("h1");
    ASSERT_TRUE(c1 && c2 && h1);
    EXPECT_EQ(c1->currentFrame(), 10);
    EXPECT_EQ(c2->currentFrame(), 9);
    EXPECT_EQ(h1->currentFrame(), 9);

    // A press on a cloth peg hands out its cloth into a drag.
    rt::Point pegAt = c1->localToGlobal({0, 80});
    press(kMouse, pegAt.x, pegAt.y);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    auto given = std::dynamic_pointer_cast<ui::base::Cloth>(probe.seen.back().record->view.lock());
    ASSERT_TRUE(given);
    EXPECT_EQ(given->clothId(), 10);
    EXPECT_EQ(c1->currentFrame(), c1->totalFrames());
    release(kMouse, pegAt.x, pegAt.y);
    // The empty peg gives nothing.
    press(kMouse, pegAt.x, pegAt.y);
    release(kMouse, pegAt.x, pegAt.y);
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);

    // Hung high within 70 of both c1 and c2's x... the lower-numbered peg takes it.
    auto cloth = std::make_shared<ui::base::Cloth>();
    cloth->selectFrame(5);
    ASSERT_TRUE(dropAt(*cave, cloth, c1->x() + 60, -230));
    EXPECT_EQ(c1->currentFrame(), 5);
    EXPECT_EQ(cloth->parent(), nullptr);
    // Hung on the full c2: its cloth 9 comes down folded to the floor line.
    auto other = std::make_shared<ui::base::Cloth>();
    other->selectFrame(3);
    ASSERT_TRUE(dropAt(*cave, other, c2->x() - 20, -210));
    EXPECT_EQ(c2->currentFrame(), 3);
    frames(60);
    ui::base::Cloth* down = nullptr;
    for (auto& child : cave->floorLayer()->children())
        if (auto* c = dynamic_cast<ui::base::Cloth*>(child.get()); c && c->clothId() == 9) down = c;
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->folded()->visible());
    EXPECT_NEAR(down->getValidRect(cave->floorLayer()).bottom(), PuBuC::FLOOR_Y, 1e-6);

    // A hat on the full h1: the hat it showed comes down, of the same class.
    auto hat = rt::ClassRegistry::createAs<ui::base::Hat>("ui.hats.Hat3");
    ASSERT_TRUE(hat);
    ASSERT_TRUE(dropAt(*cave, std::static_pointer_cast<ui::base::InteractiveObj>(hat), h1->x(), 150));
    EXPECT_EQ(h1->currentFrame(), 3);
    bool hat9 = false;
    for (auto& child : cave->floorLayer()->children()) hat9 = hat9 || child->className() == "ui.hats.Hat9";
    EXPECT_TRUE(hat9);

    // Not high enough for a peg: the cloth lies where it was dropped, below the floor line it stays.
    auto low = std::make_shared<ui::base::Cloth>();
    low->selectFrame(2);
    ASSERT_TRUE(dropAt(*cave, low, c1->x(), -150));
    EXPECT_EQ(low->parent(), cave->floorLayer());
    auto deep = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*cave, std::static_pointer_cast<ui::base::InteractiveObj>(deep), 0, 400));
    frames(30);
    EXPECT_EQ(deep->y(), 400);
}

}  // namespace
