// The forest's play equipment: the swing's damped free swing and its one
// rider, the hammock, the stumps, the stones, the tree house with its rungs
// and the bench.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameContent.h"
#include "SceneryFixture.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "ui/yamaxun/DiaoChuang.h"
#include "ui/yamaxun/QiuQian.h"
#include "ui/yamaxun/ShuZhuang.h"
#include "ui/yamaxun/StoneC.h"
#include "ui/yamaxun/TreeHouseWithLadder.h"
#include "ui/yamaxun/TreeSeat.h"
#include "vo/Constant.h"

namespace {

using testbed::ProbeItem;
using ui::yamaxun::QiuQian;
using vo::Constant;

std::shared_ptr<ProbeItem> doll() {
    auto d = std::make_shared<ProbeItem>(60, 200, Constant::TYPE_PERSON);
    d->destroyable = false;
    return d;
}

class AmazonPlayTest : public testbed::SceneryFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.yamaxun.QiuQian"); }

    template <class T>
    std::shared_ptr<T> make(const char* cls, double x, double y) {
        return placeClass<T>(cls, x, y);
    }
    size_t dropsWithout(ui::base::IDropHandler* lastHandler) const {
        size_t n = 0;
        for (auto& s : probe.seen) n += s.type == "drag_drop" && s.lastHandler == lastHandler;
        return n;
    }
};

TEST_F(AmazonPlayTest, TheFreeSwingRestsOnItsTickAndNeverSwingsWider) {
    struct Case {
        double from;
        int restTick;
    };
    for (Case c : {Case{90, 207}, Case{10, 60}, Case{0.5, 1}, Case{-90, 207}}) {
        auto swing = make<QiuQian>("ui.yamaxun.QiuQian", 900, 200);
        swing->setAngle(c.from);
        swing->startSwing();
        double widest = 0;
        int ticks = 0;
        while (swing->isSwinging() && ticks < 400) {
            frame();
            ++ticks;
            widest = std::max(widest, std::abs(swing->angle()));
        }
        EXPECT_EQ(ticks, c.restTick) << "from " << c.from;
        EXPECT_EQ(swing->swingTicks(), c.restTick) << "from " << c.from;
        EXPECT_EQ(swing->angle(), 0) << "from " << c.from;
        EXPECT_EQ(swing->rotation(), 0) << "from " << c.from;
        EXPECT_LE(widest, std::abs(c.from)) << "from " << c.from;
        scene->removeChild(swing.get());
    }
}

TEST_F(AmazonPlayTest, AFingerTurnsTheSwingAndASecondFingerIsIgnored) {
    useTouch();
    auto swing = make<QiuQian>("ui.yamaxun.QiuQian", 900, 200);
    press(1, 910, 548);  // on the seat board
    // Straight to the right of the pivot: -90; to the left: 90.
    move(1, 1200, 200);
    EXPECT_NEAR(swing->angle(), -90, 1e-9);
    press(2, 905, 548);
    move(2, 600, 200);
    EXPECT_NEAR(swing->angle(), -90, 1e-9);  // still the first finger's
    move(1, 600, 200);
    EXPECT_NEAR(swing->angle(), 90, 1e-9);
    // Above and to the left: between 90 and 180, never below -180.
    move(1, 600, 100);
    EXPECT_GT(swing->angle(), 90);
    EXPECT_LE(swing->angle(), 180);
    double held = swing->angle();
    release(2, 600, 200);
    EXPECT_FALSE(swing->isSwinging());
    release(1, 600, 100);
    EXPECT_TRUE(swing->isSwinging());
    // It falls back down on the left side: the turn first shrinks towards 90.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_LT(swing->angle(), held);
    EXPECT_GT(swing->angle(), 0);
    EXPECT_LE(std::abs(swing->rotation()), 180);
}

TEST_F(AmazonPlayTest, ASecondRiderSendsTheFirstOffTheSwing) {
    auto swing = make<QiuQian>("ui.yamaxun.QiuQian", 900, 200);
    auto a = doll(), b = doll();
    ASSERT_TRUE(dropAt(*swing, a, 5.8, 300));
    frames(60);
    EXPECT_EQ(a->parent(), swing->container.get());
    EXPECT_EQ(a->x(), 9);
    EXPECT_EQ(a->y(), 337);
    auto item = addItem(*scene, 0, 0, 40, 40);
    EXPECT_FALSE(dropAt(*swing, std::static_pointer_cast<ui::base::InteractiveObj>(item), 5.8, 300));  // dolls only
    ASSERT_TRUE(dropAt(*swing, b, 0, 380));
    frames(60);
    EXPECT_EQ(dropsWithout(swing.get()), 1u);  // the first is placed again, never on the swing
    EXPECT_EQ(b->x(), 9);
}

TEST_F(AmazonPlayTest, TheHammockRocksWithItsResidentAndTakesAnyNumberOfDolls) {
    auto hammock = make<ui::yamaxun::DiaoChuang>("ui.yamaxun.DiaoChuang", 900, 300);
    ASSERT_TRUE(hammock->ani()->isPlaying());
    rt::Container* holder = hammock->holder();
    auto resident = ui::base::PersonPanel::getInstance()->getPerson(6);
    ASSERT_TRUE(resident);
    EXPECT_EQ(resident->parent(), holder);
    EXPECT_EQ(resident->x(), -32);
    EXPECT_EQ(resident->y(), 155);
    // Dolls judged by their point in the rocking holder.
    auto dropInHolder = [&](const std::shared_ptr<ProbeItem>& d, double x, double y) {
        if (!d->parent()) scene->addChild(d);
        rt::Point p = scene->globalToLocal(holder->localToGlobal({x, y}));
        d->setPosition(p.x, p.y);
        vo::TouchedPointItem rec(d.get());
        if (hammock->findHandler(rec) != hammock.get()) return false;
        hammock->handleDrop(rec);
        return true;
    };
    for (int i = 0; i < 4; ++i) {
        auto d = doll();
        ASSERT_TRUE(dropInHolder(d, -250 + 150 * i, 150)) << i;
        EXPECT_EQ(d->parent(), holder);
        EXPECT_EQ(d->actions.back(), "SIT");
    }
    EXPECT_FALSE(dropInHolder(doll(), 0, 80));
    EXPECT_FALSE(dropInHolder(doll(), 310, 150));
    frames(10);
    EXPECT_TRUE(hammock->ani()->isPlaying());

    // The monkey plays once through and rests on frame 1.
    hammock->showMonkey();
    EXPECT_EQ(hammock->monkey()->currentFrame(), 2);
    frames(60);
    EXPECT_EQ(hammock->monkey()->currentFrame(), 1);
    EXPECT_FALSE(hammock->monkey()->isPlaying());
}

TEST_F(AmazonPlayTest, AStumpSeatsOneDollOrHoldsItems) {
    auto stump = make<ui::yamaxun::ShuZhuang>("ui.yamaxun.ShuZhuang1", 900, 600);
    auto a = doll(), b = doll();
    auto cup = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*stump, std::static_pointer_cast<ui::base::InteractiveObj>(cup), 0, 50));
    ASSERT_TRUE(dropAt(*stump, a, 10, 60));
    frames(5);
    // Everything there makes room: down 100 and placed again, not here.
    EXPECT_EQ(dropsWithout(stump.get()), 1u);
    scene->addChild(cup);  // where the drop search would put it
    frames(60);
    EXPECT_EQ(a->x(), 8);
    EXPECT_EQ(a->y(), 45);
    EXPECT_EQ(a->actions.back(), "SIT");
    // An item on a seated doll's stump makes the doll get up where it is.
    auto apple = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*stump, std::static_pointer_cast<ui::base::InteractiveObj>(apple), 0, 60));
    frames(5);
    EXPECT_EQ(dropsWithout(stump.get()), 2u);
    EXPECT_EQ(probe.seen.back().record->view.get(), a.get());
    EXPECT_FALSE(dropAt(*stump, b, 90, 60));
    EXPECT_FALSE(dropAt(*stump, b, 0, 115));
}

TEST_F(AmazonPlayTest, TheSecondStumpSeatsItsResidentAndTakesDollsFromHighAbove) {
    auto stump = make<ui::yamaxun::ShuZhuang>("ui.yamaxun.ShuZhuang2", 900, 300);
    auto resident = ui::base::PersonPanel::getInstance()->getPerson(4);
    ASSERT_TRUE(resident);
    EXPECT_EQ(resident->parent(), stump.get());
    EXPECT_EQ(resident->x(), 8);
    EXPECT_EQ(resident->y(), 175);
    EXPECT_TRUE(dropAt(*stump, doll(), 60, -500));
    EXPECT_FALSE(dropAt(*stump, doll(), 70, 100));
    EXPECT_FALSE(dropAt(*stump, doll(), 0, 260));
    // An item resting higher than 160 comes down to it (the resident stepped off, or it would take the item).
    scene->addChild(resident);
    auto item = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*stump, std::static_pointer_cast<ui::base::InteractiveObj>(item), 0, 120));
    frames(60);
    EXPECT_NEAR(item->getValidRect(stump.get()).bottom(), 160, 1e-6);
}

TEST_F(AmazonPlayTest, AStoneKeepsWhatIsPutOnItWhereItWasDropped) {
    auto stone = make<ui::yamaxun::StoneC>("ui.yamaxun.StoneC", 900, 800);
    auto d = doll();
    ASSERT_TRUE(dropAt(*stone, d, 40, 50));
    frames(30);
    EXPECT_EQ(d->x(), 40);
    EXPECT_EQ(d->y(), 50);
    EXPECT_TRUE(d->actions.empty() || d->actions.back() != "SIT");
    EXPECT_FALSE(dropAt(*stone, doll(), 0, 52));
    // An item must span the stone's line at -28.
    auto item = addItem(*scene, 0, 0, 40, 40);
    EXPECT_FALSE(dropAt(*stone, std::static_pointer_cast<ui::base::InteractiveObj>(item), 0, -30));
    EXPECT_TRUE(dropAt(*stone, std::static_pointer_cast<ui::base::InteractiveObj>(item), 0, -10));
}

TEST_F(AmazonPlayTest, TheTreeHouseLadderHasThreeRungs) {
    auto house = make<ui::yamaxun::TreeHouseWithLadder>("ui.yamaxun.TreeHouseWithLadder", 900, 100);
    // The coin lies on the house floor, behind the art.
    ASSERT_TRUE(house->bottomLayer->getChildByName("coinView"));
    struct Case {
        double x, y, endX, endY;
    };
    for (Case c : {Case{0, 300, 0, 394}, Case{0, 250, 0, 257}, Case{-70, 500, -48, 533}, Case{50, 420, 30, 533},
                   Case{100, 100, 100, 127}, Case{-200, 170, -200, 157}}) {
        auto d = doll();
        ASSERT_TRUE(dropAt(*house, d, c.x, c.y)) << c.y;
        frames(60);
        EXPECT_EQ(d->x(), c.endX) << c.y;
        EXPECT_EQ(d->y(), c.endY) << c.y;
        EXPECT_EQ(d->parent(), c.y >= 186 ? house->frontLayer.get() : house->bottomLayer.get()) << c.y;
    }
    EXPECT_FALSE(dropAt(*house, doll(), 70, 300));
    EXPECT_FALSE(dropAt(*house, doll(), 0, 570));
    // Items fall to the floor line 127; between 127 and 160 they stay.
    auto high = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*house, std::static_pointer_cast<ui::base::InteractiveObj>(high), 0, 60));
    frames(60);
    EXPECT_NEAR(high->y(), 127, 1e-6);
    auto low = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*house, std::static_pointer_cast<ui::base::InteractiveObj>(low), 0, 150));
    frames(60);
    EXPECT_NEAR(low->y(), 150, 1e-6);
}

TEST_F(AmazonPlayTest, TheBenchSeatsEverythingOnItsLineUpOrDown) {
    auto bench = make<ui::yamaxun::TreeSeat>("ui.yamaxun.TreeSeat", 900, 800);
    auto d = doll();
    ASSERT_TRUE(dropAt(*bench, d, 0, 40));
    frames(60);
    EXPECT_EQ(d->y(), -34);  // moved up at once
    auto item = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*bench, std::static_pointer_cast<ui::base::InteractiveObj>(item), 100, -60));
    frames(60);
    EXPECT_NEAR(item->y(), -34, 1e-6);
    // What sits on the bench is searched first.
    EXPECT_EQ(bench->container->numChildren(), 2);
    // A press on the bench rocks it once.
    auto ani = bench->getChild<rt::MovieClip>("ani");
    ASSERT_TRUE(ani);
    rt::Point at = bench->localToGlobal({-150, 0});
    press(kMouse, at.x, at.y);
    release(kMouse, at.x, at.y);
    EXPECT_TRUE(ani->isPlaying());
    frames(30);
    EXPECT_EQ(ani->currentFrame(), 1);
    EXPECT_FALSE(ani->isPlaying());
}

}  // namespace
