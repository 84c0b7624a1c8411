// What a drop on a person does: dressing, glasses, hats, holding by the
// string, the mouth, the hands and the head; the open book; the clothes pack.
#include <gtest/gtest.h>

#include "PersonTestFixture.h"
#include "ui/base/BookInHand.h"
#include "ui/base/Cloth.h"
#include "ui/base/Glass.h"
#include "ui/base/IBook.h"
#include "ui/base/PackageCloth.h"
#include "vo/Constant.h"

using persontest::TestPerson;
using testbed::ProbeItem;
using ui::base::Cloth;
using ui::base::Person;
using vo::Constant;

namespace {

// Carries id 5, which the glasses view must show as its current frame once these are worn.
class TestGlass : public ui::base::Glass {
public:
    TestGlass() {
        _glassId = 5;
        addChild(art(30, 10));
    }
    // The rectangle is drawn around the origin, so the picture's centre is the origin of the shape
    // and offsets given to centreAt need no correction for its size. Hats and folded cloths reuse
    // it for the same reason.
    static std::shared_ptr<rt::Shape> art(double w, double h) {
        auto s = std::make_shared<rt::Shape>();
        s->graphics().beginFill(0x222222);
        s->graphics().drawRect(-w / 2, -h / 2, w, h);
        s->graphics().endFill();
        return s;
    }
};

// Id 3 is the frame on which the hat view must stand after this hat is put on.
class TestHat : public ui::base::Hat {
public:
    TestHat() {
        _hatId = 3;
        addChild(TestGlass::art(40, 20));
    }
};

// An item held by its string: the grip "holder" lies 20 below its origin.
class Balloon : public ProbeItem {
public:
    // The grip is a child named "holder" at (0, 20). Tests that want the grip at a certain height
    // therefore put the item's origin 20 higher.
    Balloon() : ProbeItem(30, 30, Constant::TYPE_BUBBLE) {
        auto holder = std::make_shared<rt::Sprite>();
        holder->setName("holder");
        holder->setPosition(0, 20);
        addChild(holder);
    }
};

class Book : public ProbeItem, public ui::base::IBook {
public:
    Book() : ProbeItem(30, 30) {}
    int getBookId() override { return 5; }
};

class TestPackage : public ui::base::PackageCloth {
public:
    // The cloth that comes out of the pack must carry this same id.
    TestPackage() { clothId = 15; }
};

class DressTest : public persontest::PersonFixture {
protected:
    // Hands the item straight to the person, with no press or move before it. The drag events that
    // the probe then records come from what the person does with its items, not from this call.
    void drop(Person& p, rt::DisplayObject& item) { p.handleDrop(vo::TouchedPointItem(&item)); }
    // The returned pointer does not own the clip; it is good as long as the clip stays a child of
    // the person.
    rt::MovieClip* view(Person& p, const std::string& name) { return p.getChild<rt::MovieClip>(name).get(); }
    // A cloth whose folded picture is 90 units square (60 at scale 1.5), centred.
    std::shared_ptr<Cloth> sizedCloth(int frame) {
        // The folded picture is replaced by a plain square so that the distances do not depend on
        // the real artwork. With 90 units a side, its bottom edge lies 45 below its centre, which
        // decides between hand and head when the cloth is not worn.
        auto cloth = addItem<Cloth>(*scene, 0, 0);
        cloth->selectFrame(frame);
        cloth->folded()->removeChildren();
        cloth->folded()->addChild(TestGlass::art(60, 60));
        return cloth;
    }
    size_t drops() const { return probe.count(events::DragEvent::DRAG_DROP); }
    // Searches from the newest record backwards, since other drag events may follow the drop.
    // Without any drop it falls back to the newest record, so at least one event must have been
    // seen before the call.
    const testbed::DragProbe::Seen& lastDrop() const {
        for (auto it = probe.seen.rbegin(); it != probe.seen.rend(); ++it)
            if (it->type == events::DragEvent::DRAG_DROP) return *it;
        return probe.seen.back();
    }
};

// Checks the limit on both axes: an offset of 49 dresses the person, 50 does not. Each case takes
// a fresh person, because dressing changes what is worn and remembered.
TEST_F(DressTest, ClothWornWithin49UnitsOfTheClothesView) {
    struct Case {
        double dx, dy;  // the folded picture's centre from the clothes view
        bool worn;
        const char* where;
    };
    const Case cases[] = {
        {49, 0, true, ""},
        {0, 50, false, "rightHandContainer"},  // bottom below -60: a hand (the right on a tie)
        {50, 0, false, "topContainer"},        // bottom above -60: the head
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx + c.dy);
        auto p = addPerson(1);
        auto cloth = sizedCloth(7);
        centreAt(*cloth, *p, {persontest::CLOTHES_X + c.dx, persontest::CLOTHES_Y + c.dy});
        drop(*p, *cloth);
        if (c.worn) {
            EXPECT_EQ(p->lastCloth, cloth);
            // A worn cloth leaves the display tree and lives on as lastCloth, while the person's
            // own clips show it. The nested leg clip has to follow to the same frame as well.
            EXPECT_EQ(cloth->parent(), nullptr);
            EXPECT_EQ(p->cloth(), 7);
            EXPECT_EQ(view(*p, "clothes")->getChild<rt::MovieClip>("leftLeg")->currentFrame(), 7);
            EXPECT_EQ(plays("FX_DRESS"), 1);
        } else {
            EXPECT_EQ(p->lastCloth, nullptr);
            EXPECT_EQ(p->cloth(), 24);
            ASSERT_NE(cloth->parent(), nullptr);
            EXPECT_EQ(cloth->parent()->name(), c.where);
        }
        scene->removeChild(p.get());
        // The next case counts its sounds from zero.
        audio->clearPlays();
    }
}

TEST_F(DressTest, FirstDressingSlidesTheSkinsOwnClothOff) {
    auto p = addPerson(1);
    auto cloth = addItem<Cloth>(*scene, 0, 0);
    cloth->selectFrame(3);
    centreAt(*cloth, *p, {persontest::CLOTHES_X, persontest::CLOTHES_Y});
    drop(*p, *cloth);
    EXPECT_EQ(p->cloth(), 3);
    // The person's own cloth 24 appears at the clothes view and slides 150 left.
    Cloth* old = nullptr;
    // The worn cloth has no parent, so a Cloth among the person's children is the one that was
    // taken off.
    for (int i = 0; i < p->numChildren(); ++i)
        if (auto* c = dynamic_cast<Cloth*>(p->getChildAt(i).get())) old = c;
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->clothId(), 24);
    // 40 frames of 20 ms give 800 ms. At the slide speed of one unit per ms, 150 units take 8
    // frames, so the cloth has arrived and been released by then.
    frames(40, 20);
    EXPECT_DOUBLE_EQ(old->x(), persontest::CLOTHES_X - 150);
    EXPECT_DOUBLE_EQ(old->y(), persontest::CLOTHES_Y);
    ASSERT_EQ(drops(), 1u);
    EXPECT_EQ(lastDrop().record->view.get(), old);
    EXPECT_EQ(lastDrop().lastHandler, p.get());

    // The next dressing gives back the cloth that is worn now.
    auto next = addItem<Cloth>(*scene, 0, 0);
    next->selectFrame(1);
    centreAt(*next, *p, {persontest::CLOTHES_X, persontest::CLOTHES_Y});
    drop(*p, *next);
    // This time the very object put on before comes back. At the first dressing lastCloth was
    // still empty, so a new Cloth had to stand for the skin's own one.
    EXPECT_EQ(cloth->parent(), p.get());
    EXPECT_EQ(p->cloth(), 1);
    EXPECT_EQ(p->lastCloth, next);
}

TEST_F(DressTest, GlassesWornAboveTheirViewPlus100) {
    // The limit is strict: 99 below the view is still worn, 100 is not. The height is taken from
    // the view itself, and without glasses that view rests on its last frame.
    for (double dy : {99.0, 100.0}) {
        SCOPED_TRACE(dy);
        auto p = addPerson(2);
        auto glass = addItem<TestGlass>(*scene, 0, 0);
        rt::MovieClip* gv = view(*p, "glasses");
        centreAt(*glass, *p, {0, gv->y() + dy});
        drop(*p, *glass);
        EXPECT_EQ(p->lastGlass == glass, dy < 100);
        EXPECT_EQ(gv->currentFrame(), dy < 100 ? 5 : gv->totalFrames());
        scene->removeChild(p.get());
    }
    // Worn glasses are given back from the view's place when others come.
    auto p = addPerson(2);
    auto first = addItem<TestGlass>(*scene, 0, 0);
    auto second = addItem<TestGlass>(*scene, 0, 0);
    // The view of this skin lies at (2, -158), so a centre at -150 is 8 below it and well inside
    // the limit.
    centreAt(*first, *p, {0, -150});
    drop(*p, *first);
    centreAt(*second, *p, {0, -150});
    drop(*p, *second);
    EXPECT_EQ(p->lastGlass, second);
    EXPECT_EQ(first->parent(), p.get());
    EXPECT_DOUBLE_EQ(first->x(), 2);
    EXPECT_DOUBLE_EQ(first->y(), -158);
    // The old glasses are let go by the frame clock and not inside the drop call, so a few frames
    // must pass before the event can be seen.
    frames(3, 20);
    EXPECT_EQ(lastDrop().record->view.get(), first.get());
}

TEST_F(DressTest, HatOnADefaultHatReleasesItFromTheOriginAndClearsTheHead) {
    auto p = addPerson(1);
    // Skin 1 comes with a hat already on. The shared pointer keeps that hat alive for the checks
    // after the person has let go of it.
    std::shared_ptr<ui::base::Hat> def = p->lastHat;
    ASSERT_NE(def, nullptr);
    auto onHead = std::make_shared<ProbeItem>(20, 20);
    p->topContainer->addChild(onHead);
    auto hat = addItem<TestHat>(*scene, 0, 0);
    rt::MovieClip* hv = view(*p, "hat");
    centreAt(*hat, *p, {0, hv->y() + 50});
    ASSERT_TRUE(p->canAcceptItem(vo::TouchedPointItem(hat.get())));
    drop(*p, *hat);
    // Both released at once, the default hat from the person's origin.
    ASSERT_EQ(drops(), 2u);
    EXPECT_EQ(probe.seen[0].record->view.get(), def.get());
    EXPECT_EQ(probe.seen[0].lastHandler, p.get());
    EXPECT_EQ(probe.seen[1].record->view.get(), onHead.get());
    EXPECT_EQ(def->parent(), p.get());
    EXPECT_EQ(def->x(), 0);
    EXPECT_EQ(def->y(), 0);
    EXPECT_TRUE(traced("remove last Hat"));
    EXPECT_EQ(p->lastHat, hat);
    EXPECT_EQ(hv->currentFrame(), 3);
    EXPECT_EQ(hat->parent(), nullptr);

    // Glasses or hats dropped too low are held instead.
    auto low = addItem<TestHat>(*scene, 0, 0);
    // Left of the middle line and too low for the hat view, so the left hand takes it.
    centreAt(*low, *p, {-40, -30});
    drop(*p, *low);
    EXPECT_EQ(low->parent(), p->leftHandContainer.get());
}

TEST_F(DressTest, HolderWithin99UnitsOfBothHandPointsGoesToTheLeftHand) {
    // Hand points (-60, -83) and (60, -83): a holder on the middle line at
    // 80 below them is exactly 100 from both.
    struct Case {
        double holderY;
        const char* container;
        const char* told;
    };
    // The holder is 60 to the side of each hand point, so a distance of 99 needs a height
    // difference of sqrt(9801 - 3600), about 78.7. That puts the holder at about y = -4.3, just
    // inside the limit.
    const double dy99 = std::sqrt(99.0 * 99.0 - 60.0 * 60.0);
    const Case cases[] = {
        {-83 + dy99, "leftHandContainer", "inLeftHand"},
        {-83 + 80, "rightHandContainer", "inHand"},  // on to the hand step: the right hand on a tie
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holderY);
        auto p = addPerson(3);
        auto balloon = addItem<Balloon>(*scene, 0, 0);
        // The balloon is a child of the scene, so the wanted place is converted from the person's
        // coordinates. The 20 taken off brings the holder, not the origin, to holderY.
        rt::Point at = p->localToGlobal({0, c.holderY - 20});
        balloon->setPosition(at.x, at.y);
        ASSERT_TRUE(p->canAcceptItem(vo::TouchedPointItem(balloon.get())));
        drop(*p, *balloon);
        ASSERT_NE(balloon->parent(), nullptr);
        EXPECT_EQ(balloon->parent()->name(), c.container);
        ASSERT_FALSE(balloon->actions.empty());
        EXPECT_EQ(balloon->actions.back(), c.told);
        if (std::string(c.told) == "inLeftHand") {
            // The grip sits on the hand point and follows the arm.
            EXPECT_NEAR(balloon->x(), -24, 1e-9);
            EXPECT_NEAR(balloon->y(), 37 - 20, 1e-9);
            // Turning the arm by 40 must turn the balloon by -40 inside the hand, so that it keeps
            // hanging upright while its grip stays on the hand point (-24, 37).
            p->setLeftArmRotation(40);
            rt::Point grip = p->leftHandContainer->globalToLocal(balloon->localToGlobal({0, 20}));
            EXPECT_NEAR(grip.x, -24, 1e-6);
            EXPECT_NEAR(grip.y, 37, 1e-6);
            EXPECT_NEAR(balloon->rotation(), -40, 1e-9);
        }
        scene->removeChild(p.get());
    }
    // Acceptance of holders: |x| < 150, -250 < y < 30.
    auto p = addPerson(3);
    for (auto [hx, hy, ok] : {std::tuple{149.0, 29.0, true},
                              {150.0, 0.0, false},
                              {0.0, 30.0, false},
                              {0.0, -250.0, false},
                              {0.0, -249.0, true}}) {
        auto b = addItem<Balloon>(*scene, 0, 0);
        rt::Point at = p->localToGlobal({hx, hy - 20});
        b->setPosition(at.x, at.y);
        EXPECT_EQ(p->canAcceptItem(vo::TouchedPointItem(b.get())), ok) << hx << "," << hy;
        scene->removeChild(b.get());
    }
}

TEST_F(DressTest, EatableAtTheMouthPlaysEatAndGoesBack) {
    auto p = addPerson(4);
    // The distance that misses comes first. The same person serves both rounds and the sounds are
    // not cleared, so the count of 1 in the second round can only come from the food at 49.
    for (double d : {50.0, 49.0}) {
        SCOPED_TRACE(d);
        auto food = addItem<persontest::TestFood>(*scene, 100, 100, Constant::TYPE_APPLE);
        // The food is never pressed here, so its birth place must be recorded by hand. Rebirth
        // without that record would remove it from the scene instead of bringing it home.
        food->createBornInfo();
        centreAt(*food, *p, {1 + d, -98});
        drop(*p, *food);
        if (d < 50) {
            EXPECT_EQ(plays("FX_EAT"), 1);
            EXPECT_EQ(p->status(), Person::EAT);
            EXPECT_EQ(food->parent(), scene.get());  // back home, waiting hidden
            EXPECT_FALSE(food->visible());
            EXPECT_FALSE(food->isEated());
        } else {
            EXPECT_EQ(plays("FX_EAT"), 0);
            EXPECT_NE(food->parent(), scene.get());
        }
    }
}

// Skin 8's mouth sits higher, at (0, -251): food at the others' mouth is not eaten.
TEST_F(DressTest, SkinEightEatsAtItsHigherMouth) {
    auto p = addPerson(8);
    struct Case {
        rt::Point centre;
        bool eaten;
    };
    // The mouth of the other skins is about 153 below this one, far out of reach. The second food
    // lies 49 below the higher mouth, the largest distance that still counts.
    for (const Case& c : {Case{{1, -98}, false}, Case{{0, -251 + 49}, true}}) {
        SCOPED_TRACE(c.centre.y);
        audio->clearPlays();
        auto food = addItem<persontest::TestFood>(*scene, 100, 100, Constant::TYPE_APPLE);
        food->createBornInfo();
        centreAt(*food, *p, c.centre);
        drop(*p, *food);
        EXPECT_EQ(plays("FX_EAT"), c.eaten ? 1 : 0);
        EXPECT_EQ(food->parent() == scene.get(), c.eaten);
    }
}

TEST_F(DressTest, HandsTakeTheNearerSideAndGiveBackWhatTheyHeld) {
    auto p = addPerson(5);
    auto first = addItem(*scene, 0, 0, 20.0, 20.0);
    centreAt(*first, *p, {-50, -40});
    drop(*p, *first);
    ASSERT_EQ(first->parent(), p->leftHandContainer.get());
    // Measured in the container's own coordinates, so it can be compared with the hand point (-24,
    // 37) wherever the person stands.
    rt::Rect r = first->getValidRect(p->leftHandContainer.get());
    EXPECT_EQ(first->actions.back(), "inHand");
    // Centred on the hand point before the in-hand shrink (none at this size).
    EXPECT_NEAR(r.x + r.width / 2, -24, 1e-6);
    EXPECT_NEAR(r.y + r.height / 2, 37, 1e-6);

    // Dropped at the same place as the first, so it needs the hand that is already full. The first
    // item must then be released with the person named as its last handler.
    auto second = addItem(*scene, 0, 0, 20.0, 20.0);
    centreAt(*second, *p, {-50, -40});
    drop(*p, *second);
    frames(3, 20);
    EXPECT_EQ(lastDrop().record->view.get(), first.get());
    EXPECT_EQ(lastDrop().lastHandler, p.get());
}

TEST_F(DressTest, OpenBookInHandStandsForTheClosedBook) {
    auto p = addPerson(6);
    auto book = addItem<Book>(*scene, 0, 0);
    centreAt(*book, *p, {50, -40});
    drop(*p, *book);
    // The closed book leaves the display tree, and the open one shown in its place refers to it
    // through srcBook.
    EXPECT_EQ(book->parent(), nullptr);
    ASSERT_EQ(p->rightHandContainer->numChildren(), 1);
    auto* open = dynamic_cast<ui::base::BookInHand*>(p->rightHandContainer->getChildAt(0).get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->srcBook(), book.get());

    // Another item in that hand gives back the closed book.
    auto other = addItem(*scene, 0, 0, 20.0, 20.0);
    centreAt(*other, *p, {50, -40});
    drop(*p, *other);
    EXPECT_EQ(book->parent(), p->rightHandContainer.get());
    frames(3, 20);
    EXPECT_EQ(lastDrop().record->view.get(), book.get());

    // Pressing an open book drags the closed one out of the hand.
    auto book2 = addItem<Book>(*scene, 0, 0);
    centreAt(*book2, *p, {-50, -40});
    drop(*p, *book2);
    // An owning pointer is needed here: the press takes the open book out of the hand, and its
    // parent and srcBook are still read afterwards.
    auto open2 = std::dynamic_pointer_cast<ui::base::BookInHand>(p->leftHandContainer->getChildAt(0));
    ASSERT_NE(open2, nullptr);
    rt::Event pressEvent(rt::PointerEvent::MOUSE_DOWN);
    open2->onDown(pressEvent);
    EXPECT_EQ(book2->parent(), p->leftHandContainer.get());
    EXPECT_EQ(open2->parent(), nullptr);
    EXPECT_EQ(open2->srcBook(), nullptr);
    EXPECT_EQ(probe.seen.back().type, events::DragEvent::DRAG_START);
    EXPECT_EQ(probe.seen.back().record->view.get(), book2.get());
}

TEST_F(DressTest, PackageClothTurnsIntoAFoldedClothInPlace) {
    // The two neighbours make the depth visible: the pack goes in between them at index 1, and the
    // cloth must be found at that same index.
    auto before = addItem(*scene, 0, 0, 10.0, 10.0);
    auto pack = std::make_shared<TestPackage>();
    pack->setPosition(320, 640);
    auto after = addItem(*scene, 0, 0, 10.0, 10.0);
    scene->addChildAt(pack, 1);
    // Being added to the scene is enough to trigger the change; no frame has run yet.
    ASSERT_EQ(pack->parent(), nullptr);
    auto* cloth = dynamic_cast<Cloth*>(scene->getChildAt(1).get());
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(cloth->clothId(), 15);
    EXPECT_EQ(cloth->x(), 320);
    EXPECT_EQ(cloth->y(), 640);
    EXPECT_TRUE(cloth->folded()->visible());
    EXPECT_FALSE(cloth->expanded()->visible());
    // Measured by the folded picture, placed at the cloth's position only.
    cloth->setScale(3);
    rt::Rect folded = cloth->folded()->getBounds(cloth);
    rt::Rect valid = cloth->getValidRect(scene.get());
    EXPECT_NEAR(valid.x, folded.x + 320, 1e-9);
    EXPECT_NEAR(valid.width, folded.width, 1e-9);
    // Unfolded from the press to the drop.
    cloth->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
    EXPECT_TRUE(cloth->expanded()->visible());
    cloth->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));
    EXPECT_TRUE(cloth->folded()->visible());
}

}  // namespace
