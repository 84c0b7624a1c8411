/*
 * Checks items that are created by class name: their types and base classes, what happens after
 * they are eaten, how a coconut opens and when a cup breaks. Tests build items through make, which
 * places them on the fixture's scene, then drive them with simulated mouse input or with direct
 * action calls. Where behaviour takes time, frames are run or the clock is advanced before the
 * result is checked. Loops that depend on the scene's contents empty it after each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/FoodItem.h"
#include "ui/caidan/SpecialMHT.h"
#include "ui/shangdian/BrokenCup.h"
#include "ui/shangdian/Cup.h"
#include "ui/shiwai/Fruit.h"
#include "ui/shiwai/LiuLian.h"
#include "ui/shiwai/ShaoKaoFood.h"
#include "ui/shiwai/YeZi.h"
#include "ui/supermarket/Fruit.h"
#include "vo/Constant.h"

namespace {

using ui::base::FoodItem;
using ui::base::InteractiveObj;
using vo::Constant;

class FoodItemsTest : public testbed::SoundItemFixture {
protected:
    // GoogleTest runs this once before the first test of the suite, so all tests share the loaded
    // content.
    static void SetUpTestSuite() { testbed::loadGameContent("ui.bf1.Cake1"); }
    // Returns null when the created object is not a T, and then nothing joins the scene. The
    // position is set before addChild, so the item is already in place when it enters.
    template <class T = InteractiveObj>
    std::shared_ptr<T> make(const std::string& name, double x = 600, double y = 800) {
        auto item = std::dynamic_pointer_cast<T>(rt::ClassRegistry::create(name));
        if (item) {
            item->setPosition(x, y);
            scene->addChild(item);
        }
        return item;
    }
};

TEST_F(FoodItemsTest, ClassesTypesAndBases) {
    // HALL_FRUIT and WORLD_FRUIT are two separate Fruit classes, both of them foods. FOOD is a
    // FoodItem that is neither, and ITEM is not a FoodItem at all.
    enum Base { FOOD, HALL_FRUIT, WORLD_FRUIT, ITEM };
    struct Case {
        const char* cls;
        int32_t type;
        Base base;
    };
    // The type does not identify a class: the four cakes share TYPE_CAKE1, and several foods
    // report 0.
    const Case cases[] = {
        {"ui.bf1.Cake1", Constant::TYPE_CAKE1, FOOD},
        {"ui.bf1.Cake2", Constant::TYPE_CAKE1, FOOD},
        {"ui.bf1.Cake3", Constant::TYPE_CAKE1, FOOD},
        {"ui.bf1.Cake4", Constant::TYPE_CAKE1, FOOD},
        {"ui.shiwai.LiuLian", Constant::TYPE_LIU_LIAN, FOOD},
        {"ui.shiwai.YeZi", 0, FOOD},
        {"ui.shiwai.Fruit", Constant::TYPE_FRUIT, HALL_FRUIT},
        {"ui.haidaochuan.Grape", Constant::TYPE_GRAPE, HALL_FRUIT},
        {"ui.shiwai.Strawberry", Constant::TYPE_STRAWBERRY, HALL_FRUIT},
        {"ui.supermarket.Fruit", Constant::TYPE_FRUIT, WORLD_FRUIT},
        {"ui.aiji.Mango", Constant::TYPE_MANGO, WORLD_FRUIT},
        {"ui.aiqinhai.Apple", Constant::TYPE_APPLE, WORLD_FRUIT},
        {"ui.aiqinhai.NingMeng", Constant::TYPE_LEMON, WORLD_FRUIT},
        {"ui.aiqinhai.Orange", Constant::TYPE_ORANGE, WORLD_FRUIT},
        {"ui.shiwai.ShaoKaoFood", 0, FOOD},
        {"ui.shiwai.ShaoKao1", 0, FOOD},
        {"ui.shiwai.ShaoKao4", 0, FOOD},
        {"ui.caidan.SpecialMHT", 0, FOOD},
        {"ui.shangdian.Cup", 0, FOOD},
        {"ui.nanji.SnowmanWeiJin", Constant::TYPE_SNOW_MAN_WEI_JIN, ITEM},
    };
    for (const auto& c : cases) {
        auto item = make(c.cls);
        ASSERT_TRUE(item) << c.cls;
        EXPECT_EQ(item->className(), c.cls);
        EXPECT_EQ(item->type, c.type) << c.cls;
        // The three casts together pin down the base. For ui.aiji.Mango they must give true,
        // false, true; for the scarf-like ITEM row all three must fail.
        EXPECT_EQ(dynamic_cast<FoodItem*>(item.get()) != nullptr, c.base != ITEM) << c.cls;
        EXPECT_EQ(dynamic_cast<ui::shiwai::Fruit*>(item.get()) != nullptr, c.base == HALL_FRUIT) << c.cls;
        EXPECT_EQ(dynamic_cast<ui::supermarket::Fruit*>(item.get()) != nullptr, c.base == WORLD_FRUIT) << c.cls;
        // Every piece has art to press.
        EXPECT_FALSE(item->localBounds().isEmpty()) << c.cls;
    }
    auto durian = make<ui::shiwai::LiuLian>("ui.shiwai.LiuLian");
    rt::Rect area = durian->getPlaceArea();
    // The area is relative to the item's own origin. It spans -83 to 83 across, so it is centred,
    // and -78 to 79 down.
    EXPECT_EQ(area.x, -83);
    EXPECT_EQ(area.y, -78);
    EXPECT_EQ(area.width, 166);
    EXPECT_EQ(area.height, 157);
    EXPECT_EQ(make("ui.caidan.SpecialMHT")->inHandLimit, 100);
}

TEST_F(FoodItemsTest, SkewersKnowTheirPlaceInTheBasket) {
    struct Case {
        const char* cls;
        double x, y, rotation;
    };
    const Case cases[] = {{"ui.shiwai.ShaoKao1", -34, -18, 85},
                          {"ui.shiwai.ShaoKao2", -53, 1, 44},
                          {"ui.shiwai.ShaoKao3", 25, -19, 92},
                          {"ui.shiwai.ShaoKao4", 78, -16, 104}};
    for (const auto& c : cases) {
        auto skewer = make<ui::shiwai::ShaoKaoFood>(c.cls);
        ASSERT_TRUE(skewer) << c.cls;
        auto info = skewer->basketInfo();
        EXPECT_FALSE(info.empty) << c.cls;
        EXPECT_EQ(info.x, c.x) << c.cls;
        EXPECT_EQ(info.y, c.y) << c.cls;
        EXPECT_EQ(info.rotation, c.rotation) << c.cls;
    }
    // The plain class has no slot in the basket, so its info is marked empty, and x, y and
    // rotation mean something only when that flag is false.
    EXPECT_TRUE(make<ui::shiwai::ShaoKaoFood>("ui.shiwai.ShaoKaoFood")->basketInfo().empty);
}

// Eaten during a drag: cakes and fruit come back to where they were first
// picked up; the coconut and the special candy do not.
TEST_F(FoodItemsTest, AfterBeingEaten) {
    struct Case {
        const char* cls;
        bool comesBack;
    };
    const Case cases[] = {{"ui.bf1.Cake2", true},
                          {"ui.aiji.Mango", true},
                          {"ui.shiwai.LiuLian", true},
                          {"ui.caidan.SpecialMHT", false},
                          {"ui.shiwai.YeZi", false}};
    for (const auto& c : cases) {
        auto food = make<FoodItem>(c.cls, 600, 800);
        ASSERT_TRUE(food) << c.cls;
        // The press comes before the item is moved, so the spot to return to is (600, 800) and not
        // (1200, 300).
        press(kMouse, 600, 780);
        release(kMouse, 600, 780);
        food->setPosition(1200, 300);
        food->setRotation(30);
        food->doEat();
        EXPECT_TRUE(food->isEated());
        // Eating and returning are separate steps: isEated is true after doEat, and food that
        // comes back must have it cleared again.
        food->doEatAndReborn();
        frames(40, 40);
        if (c.comesBack) {
            EXPECT_EQ(food->parent(), scene.get()) << c.cls;
            EXPECT_TRUE(food->visible()) << c.cls;
            EXPECT_DOUBLE_EQ(food->x(), 600) << c.cls;
            EXPECT_NEAR(food->y(), 800, 0.5) << c.cls;
            EXPECT_FALSE(food->isEated()) << c.cls;
        } else {
            // No parent means the food has left the scene for good, even after the frames have
            // run.
            EXPECT_EQ(food->parent(), nullptr) << c.cls;
        }
        // Each case presses the same point, so a leftover item could take the next case's press.
        scene->removeChildren();
    }
}

TEST_F(FoodItemsTest, TheCandyDroppedAtAMouthGoesHome) {
    auto candy = make<ui::caidan::SpecialMHT>("ui.caidan.SpecialMHT", 600, 800);
    press(kMouse, 600, 760);
    release(kMouse, 600, 760);
    candy->setPosition(1000, 500);
    // The same candy disappears after doEat and doEatAndReborn, so the uneaten path must stay
    // distinct from the eaten one.
    candy->reborn();  // not eaten: a mouth drop or a bin
    frames(40, 40);
    EXPECT_EQ(candy->parent(), scene.get());
    EXPECT_DOUBLE_EQ(candy->x(), 600);
}

TEST_F(FoodItemsTest, CoconutOpensOnAShortStillDrag) {
    struct Case {
        const char* what;
        uint32_t ms;
        double dx;
        bool opens;
    };
    // Both limits are exclusive and both must hold: under 200 ms and under 30 px. 199 ms with 29
    // px opens, while exactly 200 ms or exactly 30 px does not.
    const Case cases[] = {{"150 ms, still", 150, 0, true},
                          {"199 ms, 29 px", 199, 29, true},
                          {"200 ms", 200, 0, false},
                          {"30 px away", 150, 30, false}};
    for (const auto& c : cases) {
        auto coconut = make<ui::shiwai::YeZi>("ui.shiwai.YeZi", 600, 800);
        ASSERT_EQ(coconut->currentFrame(), 1);
        EXPECT_FALSE(coconut->canEat());
        // Plays add up over the loop, so each case compares with the count taken before its own
        // actions.
        int before = plays("FX_DO_UNPACK");
        coconut->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
        // Time is moved by hand between SELECTED and HANDLED, which makes the held time exactly
        // c.ms.
        clock->advance(c.ms);
        coconut->setX(600 + c.dx);
        coconut->doAction(vo::ItemAction(vo::ItemAction::HANDLED));
        // Frame 1 is the closed coconut and frame 2 the open one; it can be eaten only when open.
        EXPECT_EQ(coconut->currentFrame(), c.opens ? 2 : 1) << c.what;
        EXPECT_EQ(coconut->canEat(), c.opens) << c.what;
        EXPECT_EQ(plays("FX_DO_UNPACK") - before, c.opens ? 1 : 0) << c.what;
        scene->removeChildren();
    }
}

TEST_F(FoodItemsTest, CoconutHeldPastTheDragDecisionOpensATapDoesNot) {
    auto coconut = make<ui::shiwai::YeZi>("ui.shiwai.YeZi", 600, 800);
    // A quick tap: "RELEASED", never "Handled".
    press(kMouse, 600, 760);
    release(kMouse, 600, 760);
    EXPECT_EQ(coconut->currentFrame(), 1);
    // Held until it becomes a drag, then handled where it was.
    press(kMouse, 600, 760);
    frames(3, 40);
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    // The actions are sent directly while the button is still down. The coconut has not moved, so
    // the distance limit is met.
    coconut->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));
    coconut->doAction(vo::ItemAction(vo::ItemAction::HANDLED));
    EXPECT_EQ(coconut->currentFrame(), 2);
    EXPECT_EQ(plays("FX_DO_UNPACK"), 1);
    // The puff plays over it and goes away; an open coconut stays open.
    int kids = coconut->numChildren();
    frames(30, 40);
    EXPECT_LT(coconut->numChildren(), kids);
    // This pair has no delay or movement and would open a closed coconut. The sound count staying
    // at 1 shows that opening happens only once.
    coconut->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
    coconut->doAction(vo::ItemAction(vo::ItemAction::HANDLED));
    EXPECT_EQ(plays("FX_DO_UNPACK"), 1);
    EXPECT_EQ(coconut->currentFrame(), 2);
}

TEST_F(FoodItemsTest, CupBreaksOnlyAfterALongFall) {
    struct Case {
        double fall;
        bool breaks;
    };
    for (const auto& c : {Case{300, true}, Case{150, false}}) {
        auto cup = make<ui::shangdian::Cup>("ui.shangdian.Cup", 600, 300);
        // Records the birth place while the cup is still at (600, 300). It has to precede the
        // move, because reborn is expected to return the cup there.
        cup->createBornInfo();
        // Drops earlier sounds, so the empty check below covers only the fall and the break.
        audio->clearPlays();
        cup->moveBy(0, c.fall);
        frames(60, 40);
        // The cup creates its own replacement, so the test has to search the scene for it. The raw
        // pointer relies on the scene keeping that object alive.
        ui::shangdian::BrokenCup* broken = nullptr;
        for (int i = 0; i < scene->numChildren(); ++i)
            if (auto* b = dynamic_cast<ui::shangdian::BrokenCup*>(scene->getChildAt(i).get())) broken = b;
        EXPECT_EQ(broken != nullptr, c.breaks) << c.fall;
        EXPECT_EQ(cup->parent() == scene.get(), !c.breaks) << c.fall;
        EXPECT_TRUE(audio->plays().empty()) << c.fall;
        if (broken) {
            // The pieces hold the very same cup, not a copy, which lets reborn put the original
            // back on the scene.
            EXPECT_EQ(broken->view.get(), cup.get());
            EXPECT_DOUBLE_EQ(broken->x(), 600);
            // The pieces reborn: the cup drops in at its birth place.
            broken->reborn();
            frames(40, 40);
            EXPECT_EQ(cup->parent(), scene.get());
            EXPECT_DOUBLE_EQ(cup->x(), 600);
            EXPECT_NEAR(cup->y(), 300, 0.5);
        }
        scene->removeChildren();
    }
}

}  // namespace
