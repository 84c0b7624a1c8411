// Egypt's jars, their surprises and the treasure chest: breaking a jar with
// its swell, a surprise made once per jar and hidden back at re-entry, the
// key that opens the chest within reach of its lock, and the clothes in it.
#include <gtest/gtest.h>

#include "../support/game/GameContent.h"
#include "../support/game/SoundItemFixture.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/Store.h"
#include "ui/aiji/AiJi.h"
#include "ui/aiji/GuanZi.h"
#include "ui/aiji/KeyView.h"
#include "ui/aiji/TreasureBox.h"
#include "ui/base/Cloth.h"
#include "ui/base/Hat.h"
#include "vo/ItemAction.h"

namespace {

using ui::aiji::GuanZi;
using ui::aiji::KeyView;
using ui::aiji::TreasureBox;

class EgyptJarTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.GuanZi1"); }
    EgyptJarTest() { KeyView::findLogged() = false; }

    template <class T>
    std::shared_ptr<T> place(const std::string& cls, double x, double y) {
        return placeClass<T>(cls, x, y);
    }
    // A quick press and release on the object's middle.
    void tap(rt::DisplayObject& view) {
        rt::Rect b = view.getBounds(&stage);
        press(kMouse, b.x + b.width / 2, b.y + b.height / 2);
        frame(20);
        release(kMouse, b.x + b.width / 2, b.y + b.height / 2);
        frame(20);
    }
    // Puts the key with its origin at a point of the chest and tells it a drag moved it.
    void dragKeyTo(KeyView& key, TreasureBox& chest, rt::Point at) {
        rt::Point p = key.parent()->globalToLocal(chest.localToGlobal(at));
        key.setPosition(p.x, p.y);
        key.doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    }
};

TEST_F(EgyptJarTest, EveryJarBreaksOpenOnATapAndShowsItsSurprise) {
    struct Case {
        const char* jar;
        const char* surprise;
        rt::Point at;
    };
    const std::vector<Case> cases = {
        {"ui.aiji.GuanZi1", "ui.aiji.Crown", {-21, 7.8}},       {"ui.aiji.GuanZi2", "ui.aiji.KeyView", {5.4, 97}},
        {"ui.aiji.GuanZi5", "ui.aiji.Diamond6", {13.6, 183.35}}, {"ui.aiji.GuanZi11", "ui.aiji.Diamond1", {-5.9, 7.8}},
        {"ui.aiji.GuanZi12", "ui.aiji.Diamond3", {-9.75, 15.6}}, {"ui.aiji.GuanZi13", "ui.aiji.Diamond5", {-21.45, 26.85}},
        {"ui.aiji.GuanZi61", "ui.aiji.Diamond2", {-25.4, 54.65}}, {"ui.aiji.GuanZi62", "ui.aiji.Diamond4", {-5.85, 78}},
        {"ui.aiji.GuanZi3", "", {}},
    };
    for (const auto& c : cases) {
        auto jar = place<GuanZi>(c.jar, 900, 500);
        ASSERT_TRUE(jar) << c.jar;
        EXPECT_FALSE(jar->isBroken());
        EXPECT_EQ(jar->surpriseDef(), c.surprise);
        const int sounds = plays("FX_BROKE_TAO_GUAN");
        tap(*jar);
        EXPECT_TRUE(jar->isBroken()) << c.jar;
        EXPECT_FALSE(jar->isTapArmed());  // during the swell
        if (*c.surprise) {
            auto* s = jar->surpriseItem();
            ASSERT_TRUE(s) << c.jar;
            EXPECT_EQ(s->className(), c.surprise);
            ASSERT_TRUE(s->parent());
            EXPECT_EQ(s->parent()->parent(), jar.get());
            EXPECT_EQ(jar->getChildIndex(s->parent()), jar->numChildren() - 1);  // on top of the jar's art
            EXPECT_NEAR(s->x(), c.at.x, 1e-6);
            EXPECT_NEAR(s->y(), c.at.y, 1e-6);
            EXPECT_TRUE(s->visible());
        } else {
            EXPECT_FALSE(jar->surpriseItem()) << c.jar;
        }
        frames(6, 40);  // 0.2 s of swell
        EXPECT_EQ(plays("FX_BROKE_TAO_GUAN"), sounds + 1) << c.jar;
        EXPECT_TRUE(jar->isTapArmed());
        frames(6, 40);
        EXPECT_DOUBLE_EQ(jar->scaleX(), 1);
        // A broken jar ignores taps.
        auto* before = jar->surpriseItem();
        tap(*jar);
        EXPECT_EQ(jar->surpriseItem(), before);
        EXPECT_DOUBLE_EQ(jar->scaleX(), 1);
        scene->removeChild(jar.get());
    }
    auto crown = rt::ClassRegistry::createAs<ui::base::Hat>("ui.aiji.Crown");
    EXPECT_EQ(crown->hatId(), 21);
}

TEST_F(EgyptJarTest, RebackHidesASurpriseLeftInsideAndTheNextTapShowsItAgain) {
    auto jar = place<GuanZi>("ui.aiji.GuanZi1", 900, 500);
    jar->reback();  // a whole jar is left as it is
    EXPECT_FALSE(jar->isBroken());
    tap(*jar);
    frames(12, 40);
    auto* crown = jar->surpriseItem();
    ASSERT_TRUE(crown);
    jar->reback();
    EXPECT_FALSE(jar->isBroken());
    EXPECT_TRUE(jar->contains(crown));
    EXPECT_FALSE(crown->visible());
    tap(*jar);
    EXPECT_EQ(jar->surpriseItem(), crown);  // made once
    EXPECT_TRUE(crown->visible());
    EXPECT_DOUBLE_EQ(crown->x(), -21);
    frames(12, 40);

    // Taken out: the jar breaks open empty from now on.
    auto keep = crown->keepAlive();
    scene->addChild(std::static_pointer_cast<rt::DisplayObject>(keep));
    jar->reback();
    tap(*jar);
    EXPECT_TRUE(jar->isBroken());
    EXPECT_EQ(jar->surpriseItem(), crown);
    EXPECT_EQ(crown->parent(), scene.get());
}

TEST_F(EgyptJarTest, ASurpriseSentBackHomeIsInsideItsJarAgainAndTheJarKeepsItsFrames) {
    auto jar = place<GuanZi>("ui.aiji.GuanZi1", 900, 500);
    tap(*jar);
    frames(12, 40);
    auto* crown = jar->surpriseItem();
    ASSERT_TRUE(crown);
    const int brokenArt = jar->numChildren();
    crown->createBornInfo();  // its first press
    auto keep = crown->keepAlive();
    scene->addChild(std::static_pointer_cast<rt::DisplayObject>(keep));
    crown->reborn();  // thrown into a bin, say
    frames(40, 40);
    EXPECT_TRUE(jar->contains(crown));
    EXPECT_TRUE(crown->visible());
    EXPECT_EQ(jar->numChildren(), brokenArt);
    jar->reback();
    EXPECT_FALSE(crown->visible());  // counted as inside
    EXPECT_EQ(jar->numChildren(), brokenArt);  // the whole jar's art and the holder
    EXPECT_FALSE(jar->getChildByName("surprise"));
    tap(*jar);
    EXPECT_TRUE(crown->visible());
    EXPECT_NEAR(crown->x(), -21, 1e-6);
}

TEST_F(EgyptJarTest, AJarTakenOffTheDisplayDuringItsSwellGetsItsTapBack) {
    auto jar = place<GuanZi>("ui.aiji.GuanZi2", 900, 500);
    tap(*jar);
    scene->removeChild(jar.get());  // culled by the floor mid-swell
    frames(12, 40);
    EXPECT_DOUBLE_EQ(jar->scaleX(), 1);
    EXPECT_DOUBLE_EQ(jar->scaleY(), 1);
    EXPECT_TRUE(jar->isTapArmed());
    EXPECT_EQ(plays("FX_BROKE_TAO_GUAN"), 0);
    // Back in view at the next entry, whole, and it breaks again with the key inside.
    scene->addChild(jar);
    jar->reback();
    tap(*jar);
    EXPECT_TRUE(jar->isBroken());
    ASSERT_TRUE(jar->surpriseItem());
    EXPECT_TRUE(jar->surpriseItem()->visible());
}

TEST_F(EgyptJarTest, EgyptMakesItsJarsWholeAtEveryLaterEntry) {
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.aiji.AiJi");
    world->setX(-400 - 1800);
    scene->addChild(world);
    std::vector<GuanZi*> jars;
    for (const auto& record : world->sceneItems)
        if (auto* jar = dynamic_cast<GuanZi*>(record->view().get())) jars.push_back(jar);
    ASSERT_EQ(jars.size(), 9u);
    for (auto* jar : jars) EXPECT_FALSE(jar->isBroken());
    GuanZi* crownJar = nullptr;
    for (auto* jar : jars)
        if (jar->surpriseDef() == "ui.aiji.Crown") crownJar = jar;
    ASSERT_TRUE(crownJar);
    ASSERT_TRUE(crownJar->isOnStage());
    tap(*crownJar);
    frames(12, 40);
    ASSERT_TRUE(crownJar->isBroken());
    // Leave and enter again.
    scene->removeChild(world.get());
    EXPECT_TRUE(crownJar->isBroken());
    scene->addChild(world);
    EXPECT_FALSE(crownJar->isBroken());
    EXPECT_FALSE(crownJar->surpriseItem()->visible());
}

TEST_F(EgyptJarTest, TheKeyOpensTheChestWithinReachOfItsLockOnly) {
    auto chest = place<TreasureBox>("ui.aiji.TreasureBox", 900, 600);
    auto key = place<KeyView>("ui.aiji.KeyView", 200, 600);
    const rt::Point lock = TreasureBox::lockPoint();
    dragKeyTo(*key, *chest, {lock.x + 100, lock.y});
    dragKeyTo(*key, *chest, {lock.x, lock.y - 100});
    EXPECT_FALSE(chest->isOpen());
    EXPECT_EQ(key->parent(), scene.get());
    dragKeyTo(*key, *chest, {lock.x + 99, lock.y});
    EXPECT_TRUE(chest->isOpen());
    EXPECT_FALSE(key->parent());  // used up, mid-drag
    EXPECT_EQ(plays("FX_OPEN_BOX"), 1);
    EXPECT_TRUE(traced("[LOG]埃及打开宝箱"));
    EXPECT_EQ(KeyView::moveListener().listenerCount(vo::ItemMoveData::MOVE), 0u);

    // The opening runs once; on its frame 17 two folded clothes lie in it.
    ASSERT_TRUE(chest->openAni());
    for (int i = 0; i < 40 && chest->openAni()->currentFrame() < TreasureBox::CLOTHES_FRAME; ++i) frame(40);
    auto items = chest->openAni()->getChild<rt::Container>("items");
    ASSERT_TRUE(items);
    ASSERT_GE(items->numChildren(), 4);
    auto first = std::dynamic_pointer_cast<ui::base::Cloth>(items->getChildAt(0));
    auto second = std::dynamic_pointer_cast<ui::base::Cloth>(items->getChildAt(3));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->clothId(), 1);
    EXPECT_EQ(second->clothId(), 2);
    EXPECT_DOUBLE_EQ(first->x(), 34);
    EXPECT_DOUBLE_EQ(second->x(), -19);
    EXPECT_TRUE(first->folded()->visible());
    EXPECT_FALSE(chest->openAni()->getChildByName("lights")->mouseEnabled());
    frames(20, 40);
    EXPECT_EQ(chest->openAni()->currentFrame(), TreasureBox::OPENED_FRAME);
    EXPECT_FALSE(chest->openAni()->isPlaying());
}

TEST_F(EgyptJarTest, TheChestIgnoresTheKeyInAnotherSceneAndAKeyThatIsNotDragged) {
    auto chest = rt::ClassRegistry::createAs<TreasureBox>("ui.aiji.TreasureBox");  // Egypt off screen
    auto key = place<KeyView>("ui.aiji.KeyView", 200, 600);
    chest->setPosition(200, 600);
    key->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    EXPECT_FALSE(chest->isOpen());
    EXPECT_EQ(key->parent(), scene.get());
    // On screen, a key lying still at the lock (or carried there in a hand) opens nothing.
    scene->addChild(chest);
    frames(5);
    EXPECT_FALSE(chest->isOpen());
    key->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
    EXPECT_FALSE(chest->isOpen());
}

TEST_F(EgyptJarTest, AKeyRidingInADollsHandOpensNothing) {
    auto chest = place<TreasureBox>("ui.aiji.TreasureBox", 900, 600);
    auto doll = rt::ClassRegistry::createAs<ui::base::InteractiveObj>("ui.base.SmallPerson");
    ASSERT_TRUE(doll);
    scene->addChild(doll);
    auto key = rt::ClassRegistry::createAs<KeyView>("ui.aiji.KeyView");
    doll->addChild(key);
    // The doll is dragged with the key in its hand right over the lock.
    rt::Point lock = scene->globalToLocal(chest->localToGlobal(TreasureBox::lockPoint()));
    doll->setPosition(lock.x, lock.y);
    doll->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    frames(3);
    EXPECT_FALSE(chest->isOpen());
    EXPECT_EQ(key->parent(), doll.get());
}

TEST_F(EgyptJarTest, TheHintReplaysOnATapAndClosesWhenTheKeyComes) {
    auto chest = place<TreasureBox>("ui.aiji.TreasureBox", 900, 600);
    auto* bubble = chest->bubble();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames());
    tap(*chest);
    EXPECT_TRUE(bubble->isPlaying());
    frames(3, 40);
    const int at = bubble->currentFrame();
    EXPECT_LT(at, 16);
    tap(*chest);  // during the hint: nothing
    EXPECT_LE(bubble->currentFrame(), at + 2);
    frames(40, 40);
    EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames());
    EXPECT_FALSE(bubble->isPlaying());
    // Again, and the key arrives while the bubble shows.
    tap(*chest);
    frames(3, 40);
    auto key = place<KeyView>("ui.aiji.KeyView", 0, 0);
    dragKeyTo(*key, *chest, TreasureBox::lockPoint());
    EXPECT_TRUE(chest->isOpen());
    EXPECT_GE(bubble->currentFrame(), TreasureBox::CLOTHES_FRAME);
    frames(20, 40);
    EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames());
    // Open, taps do nothing.
    tap(*chest);
    EXPECT_FALSE(bubble->isPlaying());
}

TEST_F(EgyptJarTest, TheKeysFindIsLoggedOncePerRun) {
    auto key = place<KeyView>("ui.aiji.KeyView", 900, 600);
    for (int i = 0; i < 3; ++i) {
        tap(*key);
        frames(10, 40);
    }
    int finds = 0;
    for (const auto& line : rt::Trace::lines()) finds += line == "[LOG]埃及找到钥匙";
    EXPECT_EQ(finds, 1);
}

}  // namespace
