// The water cup and the juice cup as drinks: their contents, what they send
// while dragged, a person drinking them, and their one-way trip to the bin.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "rt/assets/Library.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/FoodItem.h"
#include "ui/base/SmallPerson.h"
#include "ui/f1/Cup.h"
#include "ui/supermarket/Cup.h"
#include "vo/Constant.h"
#include "vo/GameData.h"

namespace {

using ui::base::FoodMoveData;
using ui::base::InteractiveObj;
using vo::ItemAction;
using WaterCup = ui::f1::Cup;
using JuiceCup = ui::supermarket::Cup;

// One kind of cup as the tests see it.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<InteractiveObj>()> make;
    std::function<bool(InteractiveObj&)> isEmpty;
    std::function<void(InteractiveObj&, int)> setContent;
    // A new water cup is empty, while a new juice cup already has something in it.
    bool startsEmpty;
};

// The casts are unchecked, so a row's functions may only be given cups made by that same row. They
// hide that the two classes share no base call for their contents and even name the setter
// differently.
const Kind kinds[] = {
    {"water cup", [] { return std::make_shared<WaterCup>(); },
     [](InteractiveObj& c) { return static_cast<WaterCup&>(c).isEmpty(); },
     [](InteractiveObj& c, int n) { static_cast<WaterCup&>(c).setContent(n); }, true},
    {"juice cup", [] { return std::make_shared<JuiceCup>(); },
     [](InteractiveObj& c) { return static_cast<JuiceCup&>(c).isEmpty(); },
     [](InteractiveObj& c, int n) { static_cast<JuiceCup&>(c).setJuice(n); }, false},
};

class WaterCupTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.f1.Cup"); }
    WaterCupTest() {
        // Name and owner together identify this listener; the destructor uses the same pair to
        // remove it.
        vo::GameData::foodListener.addListener(
            "WaterCupTest",
            [this](core::MessageData& data) {
                auto* food = dynamic_cast<FoodMoveData*>(&data);
                // A message of another type is recorded as null instead of being dropped, so it
                // would still upset the counts.
                sent.push_back(food ? food->obj.get() : nullptr);
            },
            &owner);
    }
    ~WaterCupTest() override {
        // The callback captures this fixture and the listener is shared, so it must be gone before
        // the members are destroyed.
        vo::GameData::foodListener.removeListener("WaterCupTest", &owner);
        stage.removeChildren();
        // Tweens still running could otherwise carry this test's objects into the next one.
        rt::Tweens::killAll();
    }
    void SetUp() override {
        // The constructor has already registered the listener by now; the destructor runs after a
        // skip too and takes it off.
        if (!rt::Library::instance().has("ui.f1.Cup")) GTEST_SKIP() << "no cup art";
    }

    rt::Object owner;
    std::vector<rt::DisplayObject*> sent;
};

TEST_F(WaterCupTest, ContentsAndDrinking) {
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        // Both kinds expect a count of exactly 1, so the plays of the previous kind are dropped
        // first.
        audio->clearPlays();
        auto cup = k.make();
        EXPECT_EQ(cup->type, vo::Constant::TYPE_CUP);
        EXPECT_EQ(k.isEmpty(*cup), k.startsEmpty);
        k.setContent(*cup, 1);
        EXPECT_FALSE(k.isEmpty(*cup));
        // InteractiveObj does not offer doDrink, so the interface is reached by a checked cast at
        // run time.
        auto* drink = dynamic_cast<ui::base::IDrinkable*>(cup.get());
        ASSERT_NE(drink, nullptr);
        drink->doDrink();
        EXPECT_TRUE(k.isEmpty(*cup));
        EXPECT_EQ(plays("FX_HE_YIN_LIAO"), 1);
        // Nothing left to drink: no sound.
        drink->doDrink();
        EXPECT_TRUE(k.isEmpty(*cup));
        EXPECT_EQ(plays("FX_HE_YIN_LIAO"), 1);
    }
}

TEST_F(WaterCupTest, AFullCupAnnouncesItselfOnEveryMoveAndNothingOnRelease) {
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        sent.clear();
        auto cup = k.make();
        k.setContent(*cup, 1);
        cup->doAction(ItemAction(ItemAction::DRAG_MOVE));
        cup->doAction(ItemAction(ItemAction::DRAG_MOVE));
        cup->doAction(ItemAction(ItemAction::DRAG_STOP));
        cup->doAction(ItemAction(ItemAction::RELEASED));
        // Two moves make two messages; DRAG_STOP and RELEASED add nothing.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0], cup.get());
        // Empty, it is no drink any more.
        dynamic_cast<ui::base::IDrinkable*>(cup.get())->doDrink();
        cup->doAction(ItemAction(ItemAction::DRAG_MOVE));
        EXPECT_EQ(sent.size(), 2u);
    }
}

TEST_F(WaterCupTest, AUsedCupNeverComesBack) {
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        auto cup = k.make();
        cup->setPosition(300, 300);
        scene->addChild(cup);
        press(kMouse, 300, 270);
        release(kMouse, 300, 270);
        cup->reborn();
        EXPECT_EQ(cup->parent(), nullptr);
        // Leaves time for a delayed return, so the second check covers more than the immediate
        // removal.
        frames(40, 40);
        EXPECT_EQ(cup->parent(), nullptr);
        // Put back on the scene by hand, it takes no presses.
        scene->addChild(cup);
        cup->doAction(ItemAction(ItemAction::RELEASED));
        press(kMouse, 300, 270);
        release(kMouse, 300, 270);
        EXPECT_FALSE(cup->hasPendingPress());
        // The probe is not cleared in this test, so zero also covers the short press made before
        // reborn, which must not have become a drag.
        EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 0u);
        // The next kind is pressed at the same point and must not meet this cup.
        scene->removeChild(cup.get());
    }
}

TEST_F(WaterCupTest, APersonDrinksAFullCupDraggedToItsMouth) {
    if (!rt::Library::instance().has("ui.base.SmallPerson")) GTEST_SKIP() << "no doll art";
    auto person = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    ASSERT_NE(person, nullptr);
    person->setName("person4");
    person->setPosition(700, 800);
    scene->addChild(person);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        audio->clearPlays();
        frames(60, 40);  // the last sip's face has worn off
        sent.clear();
        auto cup = k.make();
        k.setContent(*cup, 1);
        scene->addChild(cup);
        // The centre of the cup on the person's food point.
        rt::Rect r = cup->getValidRect(person.get());
        rt::Point food = person->foodPoint();
        // The way from the centre of the cup's rectangle to the mouth, in the person's own
        // coordinates.
        rt::Point shift{food.x - (r.x + r.width / 2), food.y - (r.y + r.height / 2)};
        // A shift cannot be converted like a point, so the origin and the shifted point are both
        // taken to the scene and subtracted. This cancels the person's position and keeps its
        // scale: for an unscaled person at 700, 800 a shift of 20, -50 gives 720, 750 minus 700,
        // 800, again 20, -50.
        rt::Point a = scene->globalToLocal(person->localToGlobal({0, 0}));
        rt::Point b = scene->globalToLocal(person->localToGlobal(shift));
        cup->setPosition(cup->x() + b.x - a.x, cup->y() + b.y - a.y);

        cup->doAction(ItemAction(ItemAction::DRAG_MOVE));
        // No frame has passed since the move, so the person drank while the cup's message was
        // being delivered.
        EXPECT_TRUE(k.isEmpty(*cup));
        EXPECT_EQ(plays("FX_HE_YIN_LIAO"), 1);
        EXPECT_EQ(person->status(), ui::base::Person::EAT);
        // Drunk empty: the cup stops announcing itself.
        cup->doAction(ItemAction(ItemAction::DRAG_MOVE));
        // The one message came from the first move, when the cup was still full.
        EXPECT_EQ(sent.size(), 1u);
        scene->removeChild(cup.get());
    }
}

}  // namespace
