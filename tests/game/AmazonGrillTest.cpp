// The forest's grill and torch, its baskets, the chest that offers its item
// at every opening, and the creatures that answer a tap.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "GameContent.h"
#include "SceneryFixture.h"
#include "controller/sound/ViewAndSound.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/base/InteractiveObj.h"
#include "ui/yamaxun/DiaoChuang.h"
#include "ui/yamaxun/FishAni.h"
#include "ui/yamaxun/FruitBasket.h"
#include "ui/yamaxun/HuoBa.h"
#include "ui/yamaxun/ShaoKaoJia.h"
#include "ui/yamaxun/TreasureBox.h"
#include "ui/yamaxun/ZhaoCaiMao.h"
#include "vo/Constant.h"
#include "vo/LampData.h"

namespace {

using testbed::ProbeItem;
using ui::base::InteractiveObj;
using ui::yamaxun::HuoBa;
using ui::yamaxun::ShaoKaoJia;
using ui::yamaxun::TreasureBox;

// Places forest objects by class name on the fixture's scene and drives them by mouse or by direct
// calls, then steps frames and reads their state. Lamp events sent on the scene are collected on
// the side.
class AmazonGrillTest : public testbed::SceneryFixture {
protected:
    // Runs once before the first test of the suite, so the content is there before any test places
    // a class from it.
    static void SetUpTestSuite() { testbed::loadGameContent("ui.yamaxun.ShaoKaoJia"); }

    AmazonGrillTest() {
        scene->listen(
            "Lamp",
            [this](rt::Event& e) {
                // The payload is copied, so it can be checked after the event is gone. An event
                // without lamp data is skipped, but one that isn't an ExEvent makes the reference
                // cast throw.
                if (auto* d = dynamic_cast<events::ExEvent&>(e).data<vo::LampData>()) lamps.push_back(*d);
            },
            scene.get());
    }

    template <class T>
    std::shared_ptr<T> make(const char* cls, double x, double y) {
        return placeClass<T>(cls, x, y);
    }
    // Takes a point in the view's own coordinates. The stage point is worked out once, so the
    // release lands where the press did even if the view moves in the frame between them.
    void tap(const rt::DisplayObject& view, rt::Point local) {
        rt::Point at = view.localToGlobal(local);
        press(kMouse, at.x, at.y);
        frame(10);
        release(kMouse, at.x, at.y);
    }
    // In order of arrival and never cleared, so the second tap on the torch is read at index 1.
    std::vector<vo::LampData> lamps;
};

TEST_F(AmazonGrillTest, TheGrillSmokesOnlyWithSomethingOnItOverALitTorch) {
    auto grill = make<ShaoKaoJia>("ui.yamaxun.ShaoKaoJia", 900, 700);
    HuoBa* torch = grill->fire();
    ASSERT_TRUE(torch);
    EXPECT_FALSE(torch->isLit());
    auto food = addItem(*scene, 0, 0, 60, 40);
    // The same 60 by 40 item is refused at 70 above the grill's origin and taken at 45 above, so
    // only the height decides.
    EXPECT_FALSE(dropAt(*grill, std::static_pointer_cast<InteractiveObj>(food), 0, -70));  // not spanning the grate
    ASSERT_TRUE(dropAt(*grill, std::static_pointer_cast<InteractiveObj>(food), 0, -45));
    EXPECT_EQ(food->parent(), grill->grate());
    // The smoke is read after a frame has run, here and after each later change to the food or the
    // fire.
    frame();
    EXPECT_FALSE(grill->isSmoking());  // the fire is out

    // Taps on the torch light it and put it out, with the hole "lamp4" and the crackle.
    tap(*torch, {0, 120});
    EXPECT_TRUE(torch->isLit());
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps[0].str, "lamp4");
    EXPECT_TRUE(lamps[0].visible);
    EXPECT_TRUE(controller::sound::ViewAndSound::getInstance().items().count(HuoBa::SOUND_KEY));
    frame();
    EXPECT_TRUE(grill->isSmoking());

    scene->addChild(food);  // taken off the grate
    frame();
    EXPECT_FALSE(grill->isSmoking());
    // Put back without a drop, which shows that the smoke follows what is on the grate and not the
    // act of dropping.
    grill->grate()->addChild(food);
    frame();
    EXPECT_TRUE(grill->isSmoking());
    tap(*torch, {0, 120});
    EXPECT_FALSE(torch->isLit());
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_FALSE(lamps[1].visible);
    EXPECT_FALSE(controller::sound::ViewAndSound::getInstance().items().count(HuoBa::SOUND_KEY));
    frame();
    EXPECT_FALSE(grill->isSmoking());

    // Dolls never go on the grill.
    auto doll = addItem(*scene, 0, 0, 60, 40, vo::Constant::TYPE_PERSON);
    // Same size and same spot as the food that was accepted, so the refusal comes from the item's
    // type.
    EXPECT_FALSE(dropAt(*grill, std::static_pointer_cast<InteractiveObj>(doll), 0, -45));
}

TEST_F(AmazonGrillTest, TheBasketsCarryWhatIsPutInThemButNoDoll) {
    auto basket = make<ui::yamaxun::FruitBasket>("ui.yamaxun.FruitBasket", 900, 700);
    // The sausages lie in the inner layer, k1 in front.
    ASSERT_EQ(basket->container->numChildren(), 3);
    // Children are drawn in index order, so index 2 of three is drawn last and lies in front.
    EXPECT_EQ(basket->container->getChildAt(2)->name(), "k1");
    auto apple = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*basket, std::static_pointer_cast<InteractiveObj>(apple), 0, -10));
    EXPECT_EQ(apple->parent(), basket->container.get());
    auto doll = addItem(*scene, 0, 0, 40, 40, vo::Constant::TYPE_PERSON);
    // The doll has the apple's size and drop point, which leaves its type as the reason for the
    // refusal.
    EXPECT_FALSE(dropAt(*basket, std::static_pointer_cast<InteractiveObj>(doll), 0, -10));

    // The same C++ class under another content name: this one starts without children and accepts
    // drops at other heights.
    auto tray = make<ui::yamaxun::FruitBasket>("ui.yamaxun.FruitBasket2", 1300, 700);
    EXPECT_EQ(tray->container->numChildren(), 0);
    auto a = addItem(*scene, 0, 0, 40, 40), b = addItem(*scene, 0, 0, 40, 40);
    ASSERT_TRUE(dropAt(*tray, std::static_pointer_cast<InteractiveObj>(a), 0, 10));
    // Dropped higher than a, at -5 against 10. Sorting by height would put it behind a, so index 1
    // below proves that arrival order counts.
    ASSERT_TRUE(dropAt(*tray, std::static_pointer_cast<InteractiveObj>(b), 20, -5));
    EXPECT_EQ(tray->container->getChildAt(1).get(), b.get());  // in the order they came
    EXPECT_FALSE(dropAt(*tray, std::static_pointer_cast<InteractiveObj>(addItem(*scene, 0, 0, 40, 40)), 0, -20));
}

TEST_F(AmazonGrillTest, TheChestOffersItsItemAtEveryOpeningAndIgnoresTapsWhileItMoves) {
    auto chest = make<TreasureBox>("ui.yamaxun.TreasureBox", 900, 700);
    auto glow = chest->getChildByName("lightAni");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->visible());
    // Called directly, without the mouse, so neither hit testing nor the drag logic takes part in
    // the opening and closing.
    chest->onTap({});
    EXPECT_FALSE(glow->visible());
    EXPECT_EQ(plays("FX_OPEN_TREASURE_BOX"), 1);
    EXPECT_EQ(chest->currentFrame(), TreasureBox::FRAME_OPENING);
    // A storm of taps while it opens changes nothing.
    for (int i = 0; i < 10; ++i) {
        // Each tap is followed by a frame, so the taps hit the opening at ten different moments.
        // If one were taken, the chest would leave its opening frame or sound again, which the
        // count of 2 further down would reveal.
        chest->onTap({});
        frame();
    }
    EXPECT_EQ(chest->currentFrame(), TreasureBox::FRAME_OPENING);
    frames(30);
    // No running animation means that the opening is over; from here a tap is heard again and
    // closes the chest.
    EXPECT_EQ(chest->curAni(), nullptr);
    rt::DisplayObject* first = chest->offeredItem();
    ASSERT_TRUE(first);
    EXPECT_TRUE(chest->hasContent);

    // Taking it: a drag starts, and it will not come back to the chest.
    rt::Point at = first->localToGlobal({0, -20});
    // The bounds are measured against the stage, so their middle is a valid mouse position
    // wherever the chest has placed the item.
    rt::Rect box = first->getBounds(&stage);
    at = {box.x + box.width / 2, box.y + box.height / 2};
    press(kMouse, at.x, at.y);
    // The press alone starts the drag; no mouse movement is needed.
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    // The record holds the item weakly. Locking it keeps the item alive to the end of the test, so
    // the later comparison with the second item can't be fooled by a reused address.
    auto taken = std::dynamic_pointer_cast<InteractiveObj>(probe.seen.back().record->view.lock());
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->canReborn);
    // Already false while the button is down: the start of the drag empties the chest, not the
    // drop.
    EXPECT_FALSE(chest->hasContent);
    release(kMouse, at.x, at.y);
    scene->addChild(taken);  // where the drop would put it

    chest->onTap({});  // closing, empty
    EXPECT_EQ(chest->currentFrame(), TreasureBox::FRAME_CLOSING);
    // The closing clip is looked up only after a frame has run. It has an "item" child either way,
    // and hasContent decides whether that child shows.
    frame();
    ASSERT_TRUE(chest->frameClip());
    EXPECT_FALSE(chest->frameClip()->getChildByName("item")->visible());
    frames(30);
    EXPECT_EQ(chest->currentFrame(), TreasureBox::FRAME_CLOSED);

    chest->onTap({});  // a new item at the next opening
    frames(30);
    rt::DisplayObject* second = chest->offeredItem();
    ASSERT_TRUE(second);
    EXPECT_NE(second, taken.get());
    EXPECT_TRUE(chest->hasContent);
    // Two openings, two sounds: neither the closing in between nor the ignored taps added one.
    EXPECT_EQ(plays("FX_OPEN_TREASURE_BOX"), 2);
    // Closing without taking it shows it inside the closing chest.
    chest->onTap({});
    frame();
    EXPECT_TRUE(chest->frameClip()->getChildByName("item")->visible());
}

// Frame 2 stands for the running rabbit and frame 1 for rest. The tap after five frames falls into
// the run and leaves the count at 1; after 40 more frames the cat is at rest, and the next tap
// brings the count to 2.
TEST_F(AmazonGrillTest, TheLuckyCatsRabbitRunsOnceATap) {
    auto cat = make<ui::yamaxun::ZhaoCaiMao>("ui.yamaxun.ZhaoCaiMao", 900, 700);
    tap(*cat, {0, -60});
    EXPECT_EQ(cat->currentFrame(), 2);
    EXPECT_EQ(plays("FX_XIAO_TU_ZI"), 1);
    frames(5);
    tap(*cat, {0, -60});  // while the rabbit runs
    EXPECT_EQ(cat->currentFrame(), 2);
    EXPECT_EQ(plays("FX_XIAO_TU_ZI"), 1);
    frames(40);
    EXPECT_EQ(cat->currentFrame(), 1);
    tap(*cat, {0, -60});
    EXPECT_EQ(cat->currentFrame(), 2);
    EXPECT_EQ(plays("FX_XIAO_TU_ZI"), 2);
}

TEST_F(AmazonGrillTest, ATapOnTheWaterMakesARandomFishJumpAndATapMidJumpStartsAgain) {
    rt::Random::seed(1);  // twelve draws show all three fish only for some sequences
    auto fish = make<ui::yamaxun::FishAni>("ui.yamaxun.FishAni", 900, 700);
    // The water is an object of its own, fully transparent yet still tappable, and a tap on it
    // sets off the fish placed separately.
    auto water = make<rt::MovieClip>("ui.yamaxun.WaterArea", 900, 800);
    EXPECT_EQ(water->alpha(), 0);
    auto ani = fish->getChild<rt::MovieClip>("ani");
    ASSERT_TRUE(ani);
    EXPECT_EQ(ani->currentFrame(), ani->totalFrames());  // resting
    std::set<int> kinds;
    for (int i = 0; i < 12; ++i) {
        tap(*water, {0, 0});
        // Each tap puts the clip back on frame 1, however far the previous jump had got in its
        // eight frames.
        EXPECT_EQ(ani->currentFrame(), 1) << i;
        EXPECT_TRUE(ani->isPlaying());
        int k = fish->kind();
        EXPECT_TRUE(k >= 1 && k <= 3);
        kinds.insert(k);
        // The nested clip has one frame for each kind, so kind 2 must show frame 2.
        EXPECT_EQ(ani->getChild<rt::MovieClip>("fish")->currentFrame(), k);
        frames(8);
    }
    EXPECT_EQ(kinds.size(), 3u);
    // With no further tap the last jump runs out and the clip rests on its final frame, as it did
    // at the start.
    frames(30);
    EXPECT_EQ(ani->currentFrame(), ani->totalFrames());
    EXPECT_GE(plays("FX_FISH_IN_WATER"), 1);
}

TEST_F(AmazonGrillTest, TheCreaturesAnswerATapAndComeBackForTheNext) {
    // Stays on the scene through all cases, because a tap on ShiXiangTou also starts the monkey
    // that belongs to this object.
    auto hammock = make<ui::yamaxun::DiaoChuang>("ui.yamaxun.DiaoChuang", 300, 100);
    struct Case {
        const char* cls;
        const char* sound;  // besides FX_CLICK
        bool plays;         // plays its clip through (else shows frame 2 until its clip returns)
        rt::Point at;       // on art that shows in every frame
    };
    for (Case c : {Case{"ui.yamaxun.BirdFly", nullptr, true, {0, 40}},
                   Case{"ui.yamaxun.YingHuoChongLeft", nullptr, true, {40, 210}},
                   Case{"ui.yamaxun.YingHuoChongRight", nullptr, true, {0, 220}},
                   Case{"ui.yamaxun.Parrot", "FX_PARROT", false, {0, 0}},
                   Case{"ui.yamaxun.ShiXiangTou", "FX_TAN_MA", false, {0, 0}}}) {
        auto toy = make<rt::MovieClip>(c.cls, 1000, 600);
        rt::Point mid = toy->localToGlobal(c.at);
        // Clicks add up over the cases, so they are compared with the count at the start of each.
        // The special sounds belong to one case each and can be compared with plain 1.
        int clicks = plays("FX_CLICK");
        // Press and release come without a frame between them, unlike in tap(), so the checks
        // below see the immediate effect.
        press(kMouse, mid.x, mid.y);
        release(kMouse, mid.x, mid.y);
        EXPECT_EQ(plays("FX_CLICK"), clicks + 1) << c.cls;
        EXPECT_NE(toy->currentFrame(), 1) << c.cls;
        if (c.sound) {
            EXPECT_EQ(plays(c.sound), 1) << c.cls;
        }
        if (std::string(c.cls) == "ui.yamaxun.ShiXiangTou") {
            EXPECT_NE(hammock->monkey()->currentFrame(), 1);  // the monkey plays
        }
        frames(2);
        // Remembered so that the second tap can be shown not to rewind a clip that plays through;
        // a restart would drop back below this frame.
        int during = toy->currentFrame();
        press(kMouse, mid.x, mid.y);
        release(kMouse, mid.x, mid.y);
        EXPECT_EQ(plays("FX_CLICK"), clicks + 2) << c.cls;
        if (c.sound) {
            EXPECT_EQ(plays(c.sound), 1) << c.cls;  // nothing else while it runs
        }
        if (c.plays) {
            EXPECT_GE(toy->currentFrame(), during) << c.cls;
        }
        frames(80);
        EXPECT_EQ(toy->currentFrame(), 1) << c.cls << " back on frame 1";
        EXPECT_FALSE(toy->isPlaying()) << c.cls;
        // The next creature is placed at the same spot, so this one has to go or it could take
        // part in the next taps.
        scene->removeChild(toy.get());
    }
    // The monkey is back at rest too.
    EXPECT_EQ(hammock->monkey()->currentFrame(), 1);
}

}  // namespace
