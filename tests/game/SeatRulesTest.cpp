// Hall seats, bins, table and stairs: who takes what, where it ends, and what
// a quick run of drops leaves behind.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "ui/base/RubbishBin.h"
#include "ui/shiwai/Chair.h"
#include "ui/shiwai/Desk.h"
#include "ui/shiwai/LaJiTong.h"
#include "ui/shiwai/ThreeSofas.h"
#include "vo/Constant.h"

using testbed::ProbeItem;
using vo::Constant;

namespace {

// A doll stand-in: a person-typed item that keeps what it was told.
std::shared_ptr<ProbeItem> doll() {
    auto d = std::make_shared<ProbeItem>(60, 200, Constant::TYPE_PERSON);
    d->destroyable = false;
    return d;
}

// An item whose own rebirth does nothing (as a cloth's).
class NoWayBack : public ProbeItem {
public:
    NoWayBack() : ProbeItem(60, 60, Constant::TYPE_CLOTHE) {}
    void reborn() override {}
};

class SeatRulesTest : public testbed::ItemFixture {
protected:
    template <class T>
    std::shared_ptr<T> target(double x, double y) {
        auto t = std::make_shared<T>();
        t->setPosition(x, y);
        scene->addChild(t);
        return t;
    }
    // Drops item at (x, y) of the target's coordinates, as the drop search would.
    template <class T>
    bool drop(T& t, const std::shared_ptr<ProbeItem>& item, double x, double y) {
        if (!item->parent()) scene->addChild(item);
        rt::Point p = item->parent()->globalToLocal(t.localToGlobal({x, y}));
        item->setPosition(p.x, p.y);
        vo::TouchedPointItem rec(item.get());
        if (t.findHandler(rec) != &t) return false;
        t.handleDrop(rec);
        return true;
    }
    size_t drops(ui::base::IDropHandler* lastHandler) const {
        size_t n = 0;
        for (auto& s : probe.seen) n += s.type == "drag_drop" && s.lastHandler == lastHandler;
        return n;
    }
};

TEST_F(SeatRulesTest, ASecondDollOnAChairPutsTheFirstOut) {
    auto chair = target<ui::shiwai::Chair>(800, 700);
    auto a = doll(), b = doll();
    ASSERT_TRUE(drop(*chair, a, 10, 80));
    frames(60, 20);
    EXPECT_EQ(a->x(), -3);
    EXPECT_EQ(a->y(), 58);
    EXPECT_EQ(a->actions.back(), "SIT");
    ASSERT_TRUE(drop(*chair, b, 0, 100));
    frames(60, 20);
    // The first moved 100 to the right and was let go without the chair.
    EXPECT_EQ(a->x(), 97);
    EXPECT_EQ(drops(chair.get()), 1u);
    EXPECT_EQ(b->x(), -3);
    EXPECT_EQ(b->y(), 58);
}

TEST_F(SeatRulesTest, DollsDroppedOnOneSeatAtOnceLeaveOneSettledOccupant) {
    auto chair = target<ui::shiwai::Chair>(800, 700);
    auto sofa = target<ui::shiwai::ThreeSofas>(1300, 700);
    auto a = doll(), b = doll(), c = doll();
    // Three drops before any move completes: only the last one stays.
    drop(*chair, a, 0, 100);
    drop(*chair, b, 0, 100);
    drop(*chair, c, 0, 100);
    EXPECT_EQ(chair->container->settled(), std::vector<ui::base::InteractiveObj*>{c.get()});
    frames(60, 20);
    EXPECT_EQ(drops(chair.get()), 2u);  // each put out once
    EXPECT_EQ(a->x(), 100);             // pushed once, from where it was
    EXPECT_EQ(b->x(), 100);
    // The sofa seats keep each other apart.
    auto d = doll(), e = doll(), f = doll();
    drop(*sofa, d, -200, 0);
    drop(*sofa, e, -190, 0);
    drop(*sofa, f, 200, 0);
    EXPECT_EQ(sofa->seats[0]->settled(), std::vector<ui::base::InteractiveObj*>{e.get()});
    EXPECT_EQ(sofa->seats[2]->settled().size(), 1u);  // f; the art's orange is put out
    frames(60, 20);
    EXPECT_EQ(d->parent(), sofa->seats[0].get());
    EXPECT_EQ(d->x(), 30);
    EXPECT_EQ(d->y(), 20);
}

TEST_F(SeatRulesTest, ChairAndSofaAcceptanceAndPlacement) {
    auto chair = target<ui::shiwai::Chair>(800, 700);
    struct Case {
        double w, h, x, y;  // item size and foot point in chair coordinates
        bool taken;
    };
    const Case cases[] = {
        {100, 60, 0, 50, true},  {201, 60, 0, 50, false},  // wider than 200
        {100, 60, 0, 58, false}, {100, 60, -60, 50, false}, {100, 60, 50, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " at " << c.x << "," << c.y);
        auto item = std::make_shared<ProbeItem>(c.w, c.h);
        EXPECT_EQ(drop(*chair, item, c.x, c.y), c.taken);
        if (c.taken) {
            frames(80, 20);
            EXPECT_EQ(item->x(), 0);  // centred, foot line on y 14
            EXPECT_EQ(item->y(), 14);
        }
    }
    // On the sofa, an item midway between two seats goes to the left one.
    EXPECT_EQ(ui::shiwai::ThreeSofas::seatFor(-100), 0);
    EXPECT_EQ(ui::shiwai::ThreeSofas::seatFor(104.5), 1);
    EXPECT_EQ(ui::shiwai::ThreeSofas::seatFor(105), 2);
}

TEST_F(SeatRulesTest, TableLowersOnlyWhatIsAboveItsTop) {
    auto desk = target<ui::shiwai::Desk>(800, 700);
    struct Case {
        double bottom, endY;
    };
    for (const Case& c : {Case{-200, -81}, Case{-60, -60}}) {
        auto item = std::make_shared<ProbeItem>(60, 60);
        ASSERT_TRUE(drop(*desk, item, 0, c.bottom));
        frames(100, 20);
        EXPECT_EQ(item->y(), c.endY);
    }
    auto item = std::make_shared<ProbeItem>(60, 60);
    EXPECT_FALSE(drop(*desk, item, 0, -39));
}

TEST_F(SeatRulesTest, HallBinDiffersFromTheGenericBin) {
    auto hall = target<ui::shiwai::LaJiTong>(600, 700);
    auto generic = target<ui::base::RubbishBin>(1300, 700);
    struct Case {
        int32_t type;
        double w, h, x, y;  // item size and foot point, in bin coordinates
        bool hallTakes, genericTakes;
    };
    const Case cases[] = {
        {Constant::TYPE_CLOTHE, 60, 60, 0, -60, true, false},
        {Constant::TYPE_COIN, 60, 60, 0, -60, true, false},
        {Constant::TYPE_GIFT_BOX, 60, 60, 0, -60, true, false},
        {Constant::TYPE_DIAO_PAI, 60, 60, 0, -60, false, true},  // a luggage tag
        {Constant::TYPE_PERSON, 60, 60, 0, -60, false, false},
        // Wide: covers the mouth in height, not half its own width.
        {Constant::TYPE_APPLE, 300, 60, 0, -60, false, true},
        // Just touching the mouth's corner.
        {Constant::TYPE_APPLE, 60, 60, -90, -60, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.w << "x" << c.h);
        auto item = std::make_shared<ProbeItem>(c.w, c.h, c.type);
        scene->addChild(item);
        for (auto [bin, takes] :
             {std::pair<ui::base::DropContainer*, bool>{hall.get(), c.hallTakes}, {generic.get(), c.genericTakes}}) {
            rt::Point p = scene->globalToLocal(bin->localToGlobal({c.x, c.y}));
            item->setPosition(p.x, p.y);
            EXPECT_EQ(bin->findHandler(vo::TouchedPointItem(item.get())) == bin, takes);
        }
        scene->removeChild(item.get());
    }
    auto kept = std::make_shared<ProbeItem>(60, 60);
    kept->destroyable = false;
    EXPECT_FALSE(drop(*hall, kept, 0, -70));
}

TEST_F(SeatRulesTest, HallBinSwallowsAndSendsBackOrRemovesForGood) {
    auto bin = target<ui::shiwai::LaJiTong>(600, 700);
    auto shelf = std::make_shared<rt::Sprite>();
    scene->addChild(shelf);
    auto item = addItem(*shelf, 300, 600, 60.0, 60.0);
    frame(20);
    press(kMouse, 300, 570);  // the birth place
    release(kMouse, 300, 570);
    frames(10, 20);
    ASSERT_TRUE(drop(*bin, item, 0, -70));
    EXPECT_EQ(item->parent(), bin.get());
    frames(5, 20);  // lifted
    EXPECT_LT(item->y(), -70);
    frames(30, 20);  // 0.7 s: shrunk at (-4, -85), then home
    EXPECT_EQ(item->parent(), shelf.get());
    frames(80, 20);
    EXPECT_TRUE(item->visible());
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(item->y(), 600);

    // A cloth has no way back: it leaves the bin for good, it does not hide in it.
    auto cloth = std::make_shared<NoWayBack>();
    int art = bin->numChildren();
    ASSERT_TRUE(drop(*bin, cloth, 0, -70));
    frames(40, 20);
    EXPECT_EQ(cloth->parent(), nullptr);
    EXPECT_EQ(bin->numChildren(), art);
}

TEST_F(SeatRulesTest, AnItemGivenBackFromADollsHandIntoTheBinLeavesTheHandEmpty) {
    auto bin = target<ui::shiwai::LaJiTong>(600, 700);
    auto person = doll();
    person->setPosition(600, 680);
    scene->addChild(person);
    auto hand = std::make_shared<rt::Sprite>();
    person->addChild(hand);
    auto held = addItem(*hand, 0, -140, 50.0, 50.0);
    frame(20);
    press(kMouse, 600, 515);  // first pressed in the hand: born there
    release(kMouse, 600, 515);
    frames(10, 20);
    // The doll gives it back; the re-drop finds the bin.
    held->moveByAndRelease({0, 0}, nullptr);
    frame(20);
    ASSERT_FALSE(probe.seen.empty());
    ASSERT_TRUE(drop(*bin, held, 0, -60));
    EXPECT_EQ(hand->numChildren(), 0);
    frames(40, 20);
    // Back in the hand it was born in, once, after the wait.
    EXPECT_EQ(held->parent(), hand.get());
    EXPECT_EQ(hand->numChildren(), 1);
}

}  // namespace
