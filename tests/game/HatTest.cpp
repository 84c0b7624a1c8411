// The hall's hats on the game's dolls, the clothes packs and the souvenirs
// held open like a book.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/assets/Library.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/BookInHand.h"
#include "ui/base/Cloth.h"
#include "ui/base/Hat.h"
#include "ui/base/IBook.h"
#include "ui/base/Person.h"
#include "ui/base/SmallPerson.h"
#include "vo/Constant.h"

namespace {

using ui::base::Hat;
using ui::base::InteractiveObj;
using ui::base::Person;

// Loads the hats and the toys once, then gives the tests ways to place a doll, build an item by
// class name and line the item up with a spot on the doll. Drops are mostly made by calling
// handleDrop() directly, so no drag has to be played.
class HatTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.hats.Hat1", "ui.shiwai.YouLeChang"); }

    // The doll art may be absent from the library. Tests that cannot do without a doll skip
    // themselves on this, and the hat numbering test runs its other checks.
    static bool hasDolls() { return rt::Library::instance().has("ui.base.SmallPerson"); }

    // The doll gets its skin number through its name alone, which is set before the doll joins the
    // scene. The created object is used unchecked, so ask hasDolls() first.
    std::shared_ptr<Person> addPerson(int skin, double x) {
        auto p = rt::ClassRegistry::createAs<ui::base::SmallPerson>("ui.base.SmallPerson");
        p->setName("person" + std::to_string(skin));
        p->setPosition(x, 800);
        scene->addChild(p);
        return p;
    }
    template <class T = InteractiveObj>
    std::shared_ptr<T> make(const std::string& className, double x = 0, double y = 0) {
        auto item = rt::ClassRegistry::createAs<T>(className);
        // Null when the class cannot be created as a T, which lets the caller fail with an
        // assertion.
        if (!item) return nullptr;
        item->setPosition(x, y);
        scene->addChild(item);
        return item;
    }
    // Moves the item so that the centre of its valid rectangle lies on pt of the person.
    static void centreAt(InteractiveObj& item, Person& person, rt::Point pt) {
        // The rectangle comes in the doll's coordinates, so its centre and the target point are
        // both taken to stage coordinates before they are compared.
        rt::Rect r = item.getValidRect(&person);
        rt::Point from = person.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
        rt::Point to = person.localToGlobal(pt);
        // Adds a stage distance to the item's own position, which is right only while its parent
        // is neither scaled nor turned. From (900, 300) to (930, 500), the item moves by (30,
        // 200).
        item.setPosition(item.x() + to.x - from.x, item.y() + to.y - from.y);
    }
    static rt::MovieClip* hatView(Person& p) { return p.getChild<rt::MovieClip>("hat").get(); }
    // The view's position belongs to its parent's coordinates, so the way to the doll's goes
    // through the stage. The view must have a parent.
    static rt::Point posIn(const rt::DisplayObject& view, const Person& p) {
        return p.globalToLocal(view.parent()->localToGlobal({view.x(), view.y()}));
    }
};

TEST_F(HatTest, EveryHatCarriesTheNumberOfItsNameAndShowsThatFrameWhenWorn) {
    // One doll wears all the hats in turn, so from the second pass on each drop also has to
    // replace the hat already worn.
    std::shared_ptr<Person> person = hasDolls() ? addPerson(2, 900) : nullptr;
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE(n);
        const std::string name = "ui.hats.Hat" + std::to_string(n);
        auto hat = make<Hat>(name, 900, 300);
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(hat->className(), name);
        EXPECT_EQ(hat->hatId(), n);
        EXPECT_EQ(hat->type, vo::Constant::TYPE_HAT);
        EXPECT_FALSE(hat->localBounds().isEmpty()) << "no art";
        // Without a doll the number, type and art of the remaining hats are still checked.
        if (!person) continue;
        rt::MovieClip* view = hatView(*person);
        ASSERT_NE(view, nullptr);
        // Brings the hat to the doll's own hat clip, since a drop is judged by where the item
        // lies.
        centreAt(*hat, *person, posIn(*view, *person));
        person->handleDrop(vo::TouchedPointItem(hat.get()));
        EXPECT_EQ(person->lastHat, hat);
        EXPECT_EQ(view->currentFrame(), n);
        EXPECT_EQ(hat->parent(), nullptr);  // worn: off the display list
    }
}

// Person 1 starts in hat 17; pulled off, it is a Hat17 that another doll can wear.
TEST_F(HatTest, AStartingHatPulledOffIsTheHallHatOfItsNumber) {
    if (!hasDolls()) GTEST_SKIP() << "no doll art yet";
    auto first = addPerson(1, 600);
    auto second = addPerson(3, 1300);
    ASSERT_NE(first->lastHat, nullptr);
    EXPECT_EQ(first->lastHat->className(), "ui.hats.Hat17");
    rt::MovieClip* view = hatView(*first);
    ASSERT_EQ(view->currentFrame(), 17);

    rt::Rect b = view->getBounds(&stage);
    press(kMouse, b.x + b.width / 2, b.y + b.height / 2);
    // The press alone starts the drag; the pointer has not moved yet.
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    // The record refers to the dragged view weakly. Locking it before the release keeps the hat
    // alive for the rest of the test.
    auto hat = std::dynamic_pointer_cast<Hat>(probe.seen.back().record->view.lock());
    release(kMouse, b.x + b.width / 2, b.y + b.height / 2);
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->className(), "ui.hats.Hat17");
    // Letting go at the very spot where the hat was taken does not put it back on the doll.
    EXPECT_EQ(first->lastHat, nullptr);

    centreAt(*hat, *second, posIn(*hatView(*second), *second));
    second->handleDrop(vo::TouchedPointItem(hat.get()));
    EXPECT_EQ(hatView(*second)->currentFrame(), 17);
    EXPECT_EQ(second->lastHat, hat);
}

// The garland takes presses on its drawn flowers only; other hats anywhere in their box.
TEST_F(HatTest, OnlyTheGarlandIgnoresPressesOnItsEmptyParts) {
    struct Case {
        const char* hat;
        rt::Point local;  // inside the hat's bounds
        bool picked;
    } cases[] = {
        {"ui.hats.Hat10", {0, -6}, false},    // between the flowers, under the vine
        {"ui.hats.Hat10", {-10, -24}, true},  // on a flower
        {"ui.hats.Hat7", {-40, -80}, true},   // beside the wizard's cone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hat) + (c.picked ? " drawn" : " empty"));
        auto hat = make<Hat>(c.hat, 900, 500);
        // A point outside the bounds would be ignored for any hat, so the first case proves
        // something only if this holds.
        ASSERT_TRUE(hat->localBounds().contains(c.local));
        frame(40);  // on the stage: the touch box is drawn now
        rt::Point at = hat->localToGlobal(c.local);
        // The probe keeps counting through all the cases, so each one is compared with the number
        // just before its press.
        const size_t before = probe.count(events::DragEvent::DRAG_START);
        press(kMouse, at.x, at.y);
        move(kMouse, at.x + 60, at.y);
        release(kMouse, at.x + 60, at.y);
        EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), before + (c.picked ? 1 : 0));
        scene->removeChild(hat.get());
    }
}

TEST_F(HatTest, AClothesPackBecomesItsFoldedClothInItsPlace) {
    struct Case {
        const char* pack;
        int clothId;
    } cases[] = {{"ui.shiwai.PackageCloth1", 15}, {"ui.shiwai.PackageCloth2", 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        auto shelf = std::make_shared<rt::Sprite>();
        // Empty neighbours on either side put the pack at index 1, which makes a change of order
        // visible.
        auto before = std::make_shared<rt::Sprite>(), after = std::make_shared<rt::Sprite>();
        auto pack = rt::ClassRegistry::createAs<rt::DisplayObject>(c.pack);
        ASSERT_NE(pack, nullptr);
        pack->setPosition(420, 610);
        shelf->addChild(before);
        shelf->addChild(pack);
        shelf->addChild(after);
        scene->addChild(shelf);  // reaching the stage turns it

        // Still three children: the cloth took the pack's slot and was not just added. Index 1
        // below then checks that the slot is the same one.
        ASSERT_EQ(shelf->numChildren(), 3);
        EXPECT_EQ(pack->parent(), nullptr);
        auto cloth = std::dynamic_pointer_cast<ui::base::Cloth>(shelf->getChildAt(1));
        ASSERT_NE(cloth, nullptr);
        EXPECT_EQ(cloth->clothId(), c.clothId);
        EXPECT_EQ(cloth->x(), 420);
        EXPECT_EQ(cloth->y(), 610);
        EXPECT_TRUE(cloth->folded()->visible());
        EXPECT_FALSE(cloth->expanded()->visible());
        scene->removeChild(shelf.get());
    }
}

// A souvenir booklet dropped into a hand opens there at its page; the third
// souvenir is no book and is held as it is.
TEST_F(HatTest, ASouvenirInAHandOpensAtItsPage) {
    if (!hasDolls()) GTEST_SKIP() << "no doll art yet";
    struct Case {
        const char* souvenir;
        int page;  // 0: not a book
    } cases[] = {{"ui.shiwai.JiNianPin1", 1}, {"ui.shiwai.JiNianPin2", 5}, {"ui.shiwai.JiNianPin3", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.souvenir);
        // A new doll on each pass, so the hand is empty and the child count of 1 below means this
        // souvenir.
        auto person = addPerson(4, 900);
        auto souvenir = make(c.souvenir, 300, 300);
        ASSERT_NE(souvenir, nullptr);
        // The souvenir must be an IBook exactly when the case names a page.
        EXPECT_EQ(dynamic_cast<ui::base::IBook*>(souvenir.get()) != nullptr, c.page != 0);
        // Low at the left side of the body: the hand step, left hand.
        centreAt(*souvenir, *person, {person->leftHandContainer->x(), -20});
        person->handleDrop(vo::TouchedPointItem(souvenir.get()));

        ASSERT_EQ(person->leftHandContainer->numChildren(), 1);
        auto held = person->leftHandContainer->getChildAt(0);
        if (c.page == 0) {
            EXPECT_EQ(held, souvenir);
        } else {
            auto open = std::dynamic_pointer_cast<ui::base::BookInHand>(held);
            ASSERT_NE(open, nullptr);
            EXPECT_EQ(open->currentFrame(), c.page);
            // The open book points back to the booklet it came from. The booklet itself has left
            // the display list, and the test's own pointer is enough to keep it alive here.
            EXPECT_EQ(open->srcBook(), souvenir.get());
            EXPECT_EQ(souvenir->parent(), nullptr);
        }
        scene->removeChild(person.get());
    }
}

}  // namespace
