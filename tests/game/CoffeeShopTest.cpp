/*
 * Checks the café counter: how it sorts what is let go over it into persons, food, cups and other
 * things, and how its coffee machine brews. The fixture puts a CoffeeShop built from the real game
 * content on the stage, and the tests act on it with drop and tapMachine, in the shop's own
 * coordinates. The counter picks the new parent and changes a cup's content during the drop
 * itself, so these are checked at once. Resting places are reached over later frames, so a test
 * calls settle before it reads them. Items pushed out of their place show up as DRAG_DROP events
 * in the inherited probe, and sounds in the fake audio.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/PersonPanel.h"
#include "ui/shiwai/CoffeeShop.h"
#include "ui/shiwai/TeaCup.h"
#include "vo/Constant.h"
#include "vo/TouchedPointItem.h"

namespace {

using ui::base::InteractiveObj;
using ui::shiwai::CoffeeShop;
using ui::shiwai::TeaCup;

// Where the counter stands on the stage.
constexpr double kX = 1000, kY = 300;

class CoffeeShopTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.CoffeeShop"); }
    // The machine's clip has to outlast the brew: the brew test expects its plays to be marked
    // stopped when the drip ends, and a short clip could run out by itself first.
    CoffeeShopTest() {
        audio->setFallbackDuration(5000);
        audio->setDuration("FX_COFFEE_MACHINE", 600000);  // longer than any brew here
    }
    void SetUp() override {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests use
        // the shop's parts, such as cupSprites[0], without checking them again.
        if (!rt::Library::instance().has("ui.shiwai.CoffeeShop")) GTEST_SKIP() << "no café art";
        shop = addItem<CoffeeShop>(*scene, kX, kY);
        ASSERT_TRUE(shop->coffeeAni && shop->cupContainer && shop->cupSprites.size() == 3);
    }
    int plays(const std::string& id) const { return startedPlays(id); }
    // Lets go of item with its origin at a point of the counter; true when the counter took it.
    bool drop(const std::shared_ptr<InteractiveObj>& item, double lx, double ly) { return dropAt(*shop, item, lx, ly); }
    // The cast gives null for an object that is not a T, so callers check the result where a
    // missing class should skip or fail the test.
    template <class T = TeaCup>
    std::shared_ptr<T> make(const std::string& cls) {
        return std::dynamic_pointer_cast<T>(rt::ClassRegistry::tryCreate(cls));
    }
    // Holds the press for one 40 ms tick before letting go. During a brew that tick also moves the
    // drip on, so a call here stands in for one frame call.
    void tapMachine() {
        rt::Point p = shop->localToGlobal({-400, 160});  // the machine's side panel
        press(kMouse, p.x, p.y);
        frame(40);
        release(kMouse, p.x, p.y);
    }
    // 80 ticks of 40 ms make 3.2 seconds, enough for slides, falls and pushes to finish. A brew
    // started just before it is over by then too, which the spout test relies on.
    void settle() { frames(80, 40); }

    std::shared_ptr<CoffeeShop> shop;
};

TEST_F(CoffeeShopTest, SetsOutItsLayersCakesCupsAndResident) {
    // Bottom to top: persons, the art, the plates, the cakes, the hooks, the counter's objects.
    EXPECT_EQ(shop->getChildAt(0), shop->personContainer);
    EXPECT_EQ(shop->getChildAt(shop->numChildren() - 1), shop->objContainer);
    ASSERT_EQ(shop->personContainer->numChildren(), 1);
    // The resident is looked up in the shared PersonPanel, not made for the shop, so its parent
    // shows that the counter took that very person in.
    auto resident = ui::base::PersonPanel::getInstance()->getPerson(CoffeeShop::RESIDENT);
    ASSERT_TRUE(resident);
    EXPECT_EQ(resident->parent(), shop->personContainer.get());
    EXPECT_EQ(resident->x(), -76);
    EXPECT_EQ(resident->y(), 351);
    for (auto& hook : shop->cupSprites) {
        ASSERT_EQ(hook->numChildren(), 1);
        auto* cup = dynamic_cast<TeaCup*>(hook->getChildAt(0).get());
        ASSERT_TRUE(cup);
        EXPECT_EQ(cup->x(), 0);
        EXPECT_EQ(cup->y(), 0);
        EXPECT_TRUE(cup->isEmpty());
    }
    EXPECT_EQ(shop->disk1->numChildren(), 1);
    EXPECT_EQ(shop->disk2->numChildren(), 1);
    EXPECT_EQ(shop->disk3->numChildren(), 1);
    EXPECT_EQ(shop->cakeSprite->numChildren(), 4);
    EXPECT_EQ(shop->disk3->getChildAt(0)->className(), "ui.bf1.Cake4");
    EXPECT_TRUE(shop->objContainer->getChildByName("cup4"));
}

TEST_F(CoffeeShopTest, ABrewStepsTheDripOneFramePerTickWhateverItsLength) {
    tapMachine();
    ASSERT_TRUE(shop->isBrewing());
    ASSERT_TRUE(shop->coffeeDropAni);
    EXPECT_EQ(shop->coffeeDropAni, shop->coffeeAni->getChildAt(0));
    EXPECT_EQ(plays("FX_COFFEE_MACHINE"), 1);
    const int total = shop->coffeeDropAni->totalFrames();
    ASSERT_GT(total, 2);
    EXPECT_EQ(shop->coffeeDropAni->currentFrame(), 1);
    // Long and short ticks alike move the drip on by one frame; a tap meanwhile is ignored.
    const uint32_t dts[] = {5, 250, 41, 1000};
    // f is the frame the drip should show. With 10 frames in total, the loop ticks 8 times and
    // leaves the drip on frame 9; the next tick ends the brew. At f == 5 the tick comes from a
    // tap, which must neither restart the drip nor start a second sound.
    for (int f = 1; f < total - 1;) {
        if (f == total / 2) {
            tapMachine();  // its press takes a tick
        } else {
            frame(dts[f % 4]);
        }
        ++f;
        ASSERT_TRUE(shop->isBrewing()) << "tick " << f;
        EXPECT_EQ(shop->coffeeDropAni->currentFrame(), f);
    }
    EXPECT_EQ(plays("FX_COFFEE_MACHINE"), 1);
    frame(40);  // the last drip frame ends the brew
    EXPECT_FALSE(shop->isBrewing());
    EXPECT_EQ(shop->coffeeAni->currentFrame(), 1);
    EXPECT_FALSE(shop->coffeeDropAni);
    for (auto& p : audio->plays()) {
        if (p.id == "FX_COFFEE_MACHINE") {
            EXPECT_TRUE(p.stopped);
        }
    }
    tapMachine();
    EXPECT_TRUE(shop->isBrewing());
    EXPECT_EQ(plays("FX_COFFEE_MACHINE"), 2);
}

TEST_F(CoffeeShopTest, PersonsStandBehindAndOtherThingsOnTheCounter) {
    auto person = std::make_shared<testbed::ProbeItem>(60, 200, vo::Constant::TYPE_PERSON);
    ASSERT_TRUE(drop(person, 40, 200));
    EXPECT_EQ(person->parent(), shop->personContainer.get());
    auto thing = std::make_shared<testbed::ProbeItem>(40, 40);
    ASSERT_TRUE(drop(thing, 100, 250));
    EXPECT_EQ(thing->parent(), shop->objContainer.get());
    settle();
    // Let go at y 200, the person ends at 351, the resident's own height, and keeps its x of 40.
    EXPECT_NEAR(person->y(), 351, 1e-6);
    EXPECT_NEAR(person->x(), 40, 1e-6);
    EXPECT_NEAR(thing->getValidRect(shop.get()).bottom(), 392, 1e-6);
    // Off the counter: refused.
    auto far = std::make_shared<testbed::ProbeItem>(40, 40);
    EXPECT_FALSE(drop(far, 700, 300));
    EXPECT_FALSE(drop(far, 0, 440));
    // The point is the one where the plain item was taken above, so the refusal is due to the
    // type.
    auto cart = std::make_shared<testbed::ProbeItem>(40, 40, vo::Constant::TYPE_CART);
    EXPECT_FALSE(drop(cart, 100, 250));
}

TEST_F(CoffeeShopTest, FoodGoesOntoThePlatesShelvesOrCounter) {
    struct Case {
        double cx, bottom;  // where the cake is let go
        const char* layer;
        double toCx, toBottom;
    };
    // Near a plate the cake also moves sideways to the plate's middle, as from 30 to 18 on disk3.
    // At x 520 it keeps its x and falls to a surface below: 150 to 189, 300 to 328, 380 to 392.
    // Let go at 210, just under the 189 shelf, it stays there. At x -300 it falls from 200 right
    // down to 392.
    const Case cases[] = {
        {30, 370, "disk3", 18, 374},          {230, 150, "disk1", 228, 144},
        {360, 120, "disk2", 367, 144},        {520, 150, "objContainer", 520, 189},
        {520, 300, "objContainer", 520, 328}, {520, 380, "objContainer", 520, 392},
        {520, 210, "objContainer", 520, 210}, {-300, 200, "objContainer", -300, 392},
    };
    for (const Case& c : cases) {
        auto cake = make<InteractiveObj>("ui.bf1.Cake1");
        if (!cake) GTEST_SKIP() << "no cake class";
        scene->addChild(cake);
        rt::Rect r0 = cake->getValidRect(cake.get());  // its area about its origin
        // The cases give the middle and bottom of the cake's area, but drop takes its origin, so
        // the offset between them is taken off. If the area ran from -20 to 20 with its bottom at
        // 5, the first case would drop the origin at (30, 365).
        double ox = c.cx - (r0.left() + r0.width / 2), oy = c.bottom - r0.bottom();
        ASSERT_TRUE(drop(cake, ox, oy)) << c.cx << "," << c.bottom;
        EXPECT_EQ(cake->parent()->name(), c.layer) << c.cx << "," << c.bottom;
        settle();
        rt::Rect r = cake->getValidRect(shop.get());
        EXPECT_NEAR(r.left() + r.width / 2, c.toCx, 1e-6) << c.cx << "," << c.bottom;
        EXPECT_NEAR(r.bottom(), c.toBottom, 1e-6) << c.cx << "," << c.bottom;
        // Clears the place, since several cases share x 520 and an earlier cake must not be in the
        // way.
        cake->parent()->removeChild(cake.get());
    }
}

TEST_F(CoffeeShopTest, AFoodOnAnOccupiedPlatePushesTheOldOneDownToDropAgain) {
    auto cake = make<InteractiveObj>("ui.bf1.Cake2");
    if (!cake) GTEST_SKIP() << "no cake class";
    auto old = std::dynamic_pointer_cast<InteractiveObj>(shop->disk3->getChildAt(0));
    ASSERT_TRUE(old);
    const double oldY = old->y();
    ASSERT_TRUE(drop(cake, 20, 360));
    EXPECT_EQ(cake->parent(), shop->disk3.get());
    settle();
    EXPECT_NEAR(old->y(), oldY + CoffeeShop::PUSH_FOOD, 1e-6);
    // Exactly one event, for the old cake: the new one settles on the plate without raising any.
    // The null lastHandler means that the event names no previous taker.
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen.back().record->view.get(), old.get());
    EXPECT_EQ(probe.seen.back().lastHandler, nullptr);
}

TEST_F(CoffeeShopTest, EmptyCupsHangOnHooksFullOnesGoUnderTheSpout) {
    auto& hook = shop->cupSprites[0];
    auto oldCup = std::dynamic_pointer_cast<TeaCup>(hook->getChildAt(0));
    ASSERT_TRUE(oldCup);
    auto cup = make("ui.shiwai.TeaCup");
    ASSERT_TRUE(cup);
    ASSERT_TRUE(drop(cup, hook->x() + 30, hook->y() + 40));
    EXPECT_EQ(cup->parent(), hook.get());
    // A hung cup snaps to the hook's origin within the drop; only its tilt takes time, reaching
    // HOOK_ROTATION after settle.
    EXPECT_EQ(cup->x(), 0);
    EXPECT_EQ(cup->y(), 0);
    EXPECT_EQ(oldCup->rotation(), 0);
    settle();
    EXPECT_NEAR(cup->rotation(), CoffeeShop::HOOK_ROTATION, 1e-6);
    // The old cup hung at y 0, so its final y is the whole push.
    EXPECT_NEAR(oldCup->y(), CoffeeShop::PUSH_HOOK, 1e-6);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen.back().record->view.get(), oldCup.get());

    // A full cup at the same place is not hung: the spout is near enough.
    auto full = make("ui.shiwai.TeaCup");
    // Any content counts as full here, even water. The cup passes over the hook, its content turns
    // to coffee during the drop, and the brew starts without a tap.
    full->setContent(TeaCup::WATER);
    ASSERT_TRUE(drop(full, hook->x() + 30, hook->y() + 40));
    EXPECT_EQ(full->parent(), shop->cupContainer.get());
    EXPECT_EQ(full->content(), TeaCup::COFFEE);
    EXPECT_TRUE(shop->isBrewing());
    settle();
    EXPECT_NEAR(full->x(), 0, 1e-6);
    EXPECT_NEAR(full->y(), 0, 1e-6);

    // Far from hooks and spout a cup stands on the counter.
    auto other = make("ui.shiwai.TeaCup");
    ASSERT_TRUE(drop(other, 300, 300));
    EXPECT_EQ(other->parent(), shop->objContainer.get());
    settle();
    // A cup's rest is measured with its bottomOffset added and lies at 403, not at the 392 of
    // cakes and plain items.
    EXPECT_NEAR(other->getValidRect(shop.get()).bottom() + other->bottomOffset, 403, 1e-6);
}

TEST_F(CoffeeShopTest, ACupFilledTwiceOrReplacedUnderTheSpoutKeepsItsCoffee) {
    const double sx = shop->cupContainer->x(), sy = shop->cupContainer->y();
    auto first = make("ui.shiwai.TeaCup");
    ASSERT_TRUE(drop(first, sx + 20, sy - 30));
    EXPECT_EQ(first->content(), TeaCup::COFFEE);
    settle();  // the brew ends meanwhile
    EXPECT_FALSE(shop->isBrewing());
    // The same cup again, then a tap: it stays one cup with coffee.
    ASSERT_TRUE(drop(first, sx + 10, sy - 10));
    // Dropping the cup that is already in the slot must not add it twice or push it out as its own
    // predecessor, hence two children and no DRAG_DROP. It does start a new brew, the second play
    // of the sound.
    EXPECT_EQ(shop->cupContainer->numChildren(), 2);  // the slot's mark and the cup
    EXPECT_EQ(first->content(), TeaCup::COFFEE);
    EXPECT_EQ(plays("FX_COFFEE_MACHINE"), 2);
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_DROP), 0u);
    // Read just before the second cup arrives, with no settle between, because the push is counted
    // from where the first cup is at that moment.
    const double firstY = first->y();
    // A second cup while brewing takes the place; the first makes room and keeps its coffee.
    auto second = make("ui.shiwai.TeaCup");
    second->setContent(TeaCup::BAG_IN_EMPTY);
    ASSERT_TRUE(drop(second, sx, sy - 20));
    EXPECT_EQ(shop->cupUnderSpout(), second.get());
    EXPECT_EQ(second->content(), TeaCup::COFFEE);
    // The second cup joins the running brew: it gets its coffee at once, and the sound is not
    // started a third time.
    EXPECT_EQ(plays("FX_COFFEE_MACHINE"), 2);  // already brewing
    settle();
    EXPECT_EQ(first->content(), TeaCup::COFFEE);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen.back().record->view.get(), first.get());
    EXPECT_NEAR(first->y(), firstY + CoffeeShop::PUSH_SPOUT, 1e-6);
}

}  // namespace
