// Suitcases (opening, compartments, the tag slot), the tags, the trolley and
// the luggage counter.
#include <gtest/gtest.h>

#include "LuggageTestFixture.h"
#include "ui/shiwai/DiaoPai.h"
#include "ui/shiwai/Package.h"
#include "ui/shiwai/PackageCar.h"
#include "ui/shiwai/PackageCenter.h"

using testbed::ProbeItem;
using ui::shiwai::DiaoPai;
using ui::shiwai::Package;
using ui::shiwai::PackageCar;
using ui::shiwai::PackageCenter;
using vo::Constant;

namespace {

// The offsets in the case tables are counted from this point, so they read as the target's own
// coordinates.
constexpr double kX = 1000, kY = 600;  // where the target under test stands

// Most tests put a target at (kX, kY), ask findHandler() who takes an item and then let
// handleDrop() move it. Moves and releases play out over frames, so end positions and drop records
// are read after running some. Drag events are collected in the probe.
class LuggageTest : public testbed::LuggageFixture {
protected:
    // Opening here just shows openedView, without a tap, so no pointer event reaches the suitcase.
    // The result is checked for null before it is opened.
    std::shared_ptr<Package> suitcase(int n = 1, bool open = false) {
        auto p = make<Package>("ui.shiwai.Package" + std::to_string(n), *scene, kX, kY);
        if (p && open) p->openedView->setVisible(true);
        return p;
    }
    // A w x h item whose foot (bottom centre) is at (fx, fy) in the target's coordinates.
    std::shared_ptr<ProbeItem> itemAt(double fx, double fy, int32_t type = Constant::TYPE_HAMMER, double w = 100,
                                      double h = 100) {
        // The item is a child of the scene, not of the target. With the default height of 100 its
        // centre lies 50 above the foot, which the compartment and trolley numbers below rely on.
        return addItem(*scene, kX + fx, kY + fy, w, h, type);
    }
    std::shared_ptr<DiaoPai> tagAt(int kind, double x, double y) {
        return make<DiaoPai>(DiaoPai::classOf(kind), *scene, kX + x, kY + y);
    }
    // The drop records seen for a view.
    size_t dropsOf(const rt::DisplayObject* view, ui::base::IDropHandler* left) const {
        // A record counts if it is a drop of this very view whose last handler is the one given,
        // so a drop of another tag or one that left another target adds nothing.
        size_t n = 0;
        for (const auto& s : probe.seen)
            n += s.type == events::DragEvent::DRAG_DROP && s.record->view.get() == view && s.lastHandler == left;
        return n;
    }
};

TEST_F(LuggageTest, SuitcasesStartClosedWithTheirSlotAndLimits) {
    struct Case {
        int n;
        int slot;
        double inHandLimit;
    };
    // A slot's frame is the number of the tag it shows. Package4 starts with tag 2 in its slot,
    // yet its lastDiaoPai is null as well: the tag is a picture until something needs the object.
    for (const Case& c : {Case{1, 4, 50}, Case{2, 4, 50}, Case{3, 4, 50}, Case{4, 2, 150}}) {
        SCOPED_TRACE(c.n);
        auto p = suitcase(c.n);
        ASSERT_TRUE(p->diaoPaiView && p->openedView && p->closedView && p->container);
        EXPECT_EQ(p->diaoPaiView->currentFrame(), c.slot);
        EXPECT_FALSE(p->openedView->visible());
        EXPECT_EQ(p->lastDiaoPai, nullptr);
        EXPECT_EQ(p->inHandLimit, c.inHandLimit);
        EXPECT_EQ(p->getValidRect(p.get()), p->getPlaceArea());
        scene->removeChild(p.get());
    }
}

TEST_F(LuggageTest, TapOpensAndClosesAndContentStays) {
    auto p = suitcase(1);
    frame(20);
    auto inside = addItem(*p->container, 30, 70, 20.0, 20.0);
    // Press and release at the same point make a tap. The suitcase starts closed, so the first tap
    // opens it. The item keeps its parent when the case closes.
    for (bool open : {true, false, true}) {
        press(kMouse, kX, kY);
        release(kMouse, kX, kY);
        EXPECT_EQ(p->isOpen(), open);
        EXPECT_EQ(inside->parent(), p->container.get());
    }
}

TEST_F(LuggageTest, CompartmentsTakeWhatMostlyFitsWhileOpen) {
    struct Case {
        const char* what;
        bool open;
        double fx, fy, w, h;
        int32_t type;
        bool taken;
    };
    // The share is measured on the item, not on the compartment: the 400 x 400 item covers the
    // whole compartment and is refused because most of it sticks out. At 62 a 100 wide item spans
    // 12 to 112, at 63 it spans 13 to 113; that one unit takes it from just over half to exactly
    // half, which is not enough.
    const Case cases[] = {
        {"first compartment", true, 0, 50, 100, 100, Constant::TYPE_HAMMER, true},
        {"second compartment (the lid)", true, -157, 50, 100, 100, Constant::TYPE_APPLE, true},
        {"closed", false, 0, 50, 100, 100, Constant::TYPE_HAMMER, false},
        {"beside the case", true, 300, 50, 100, 100, Constant::TYPE_HAMMER, false},
        {"just over half inside", true, 62, 50, 100, 100, Constant::TYPE_HAMMER, true},
        {"exactly half inside", true, 63, 50, 100, 100, Constant::TYPE_HAMMER, false},
        {"covering it, too big", true, 0, 200, 400, 400, Constant::TYPE_HAMMER, false},
        {"a person", true, 0, 50, 100, 100, Constant::TYPE_PERSON, false},
    };
    auto p = suitcase(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One suitcase serves all the cases, so its state is set anew each time and the item is
        // removed afterwards.
        p->openedView->setVisible(c.open);
        auto item = itemAt(c.fx, c.fy, c.type, c.w, c.h);
        EXPECT_EQ(p->findHandler(vo::TouchedPointItem(item.get())) == p.get(), c.taken);
        scene->removeChild(item.get());
    }
}

TEST_F(LuggageTest, DroppedItemsArePushedIntoTheirCompartment) {
    struct Case {
        int n;
        double fx, fy;
        double endX, endY;  // the foot in the suitcase afterwards
    };
    // Sideways the item's edge is what counts, in the lid its centre. In the first row the item
    // spans -90 to 10 and ends at -73 to 27, so the compartment's left edge is at -73. In the
    // Package2 row the foot ends at 64, which puts the centre of the 100 high item at 64 - 50 =
    // 14.
    const Case cases[] = {
        {1, -40, 50, -23, 50},     // out on the left of the first: pushed right
        {1, 0, 100, 0, 78},        // below the first: lifted to its bottom
        {1, -157, 79, -157, 59},   // in the lid: the centre comes up to y 9
        {1, -157, 100, -157, 59},  // below the lid: to its bottom, then the centre to 9
        {1, -157, 40, -157, 40},   // centre above 9 already: stays
        {2, -151, 76, -151, 64},   // Package2's lid line is 14
        {3, -161, 66, -161, 55},   // Package3's is 5
        {4, 10, 100, 10, 97},      // Package4 has one compartment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Package" << c.n << " at " << c.fx << "," << c.fy);
        auto p = suitcase(c.n, true);
        auto item = itemAt(c.fx, c.fy);
        vo::TouchedPointItem rec(item.get());
        ASSERT_EQ(p->findHandler(rec), p.get());
        p->handleDrop(rec);
        // The push is animated, and the end is compared to within 1e-9, so the frames must carry
        // it right to its end.
        frames(30, 20);
        EXPECT_EQ(item->parent(), p->container.get());
        // The item is now a child of the container, so x() and y() no longer count from the
        // scene's origin.
        EXPECT_NEAR(item->x(), c.endX, 1e-9);
        EXPECT_NEAR(item->y(), c.endY, 1e-9);
        scene->removeChild(p.get());
    }
}

TEST_F(LuggageTest, DangerTypesListDirectContentBottomFirst) {
    auto p = suitcase(1);
    for (int32_t type : {Constant::TYPE_APPLE, Constant::TYPE_DIAN_JU, Constant::TYPE_HAMMER, Constant::TYPE_DIAN_JU,
                         Constant::TYPE_JIAN_DAO, Constant::TYPE_LIU_LIAN})
        addItem(*p->container, 0, 0, 20.0, 20.0, type);
    // A suitcase inside: its own content is not looked at.
    auto inner = make<Package>("ui.shiwai.Package2", *p->container, 0, 0);
    addItem(*inner->container, 0, 0, 20.0, 20.0, Constant::TYPE_DA_HUO_JI);
    // The apple adds nothing; the others follow in child order as 2, 1, 2, 5, 3. The type put in
    // twice is listed twice, so the list is not a set, and the inner suitcase adds no entry.
    const std::vector<int> expected{2, 1, 2, 5, 3};
    EXPECT_EQ(p->getDangeTypes(), expected);  // closed
    p->openedView->setVisible(true);
    // The list is the same for an open and a closed suitcase, unlike findHandler(), which takes
    // tools just while it is open.
    EXPECT_EQ(p->getDangeTypes(), expected);
}

TEST_F(LuggageTest, PressOnTheSlotPullsOutItsTagOnlyOnce) {
    auto p = suitcase(4);  // tag 2 in the slot, no tag object yet
    frame(20);
    // The slot's position is local to the suitcase, so the suitcase's own place is added; 43
    // further down the press lands on the tag.
    const double sx = kX + p->diaoPaiView->x(), sy = kY + p->diaoPaiView->y() + 43;
    press(kMouse, sx, sy);
    // The press alone starts the drag; no move is needed.
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    auto* tag = dynamic_cast<DiaoPai*>(probe.seen[0].record->view.get());
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->className(), "ui.shiwai.DiaoPai2");
    EXPECT_EQ(tag->diaoPaiId, 2);
    EXPECT_EQ(tag->parent(), p.get());
    // Last in the child order, so the tag is drawn over the rest of the suitcase.
    EXPECT_EQ(p->getChildIndex(tag), p->numChildren() - 1);
    EXPECT_EQ(tag->x(), p->diaoPaiView->x());
    EXPECT_EQ(p->diaoPaiView->currentFrame(), Package::NO_TAG_FRAME);
    EXPECT_FALSE(p->hasPendingPress());  // the suitcase itself was not picked up
    release(kMouse, sx, sy);
    // The tag still lies over the slot after the release. It is removed so that the second press
    // meets the empty slot and not the tag.
    p->removeChild(tag);
    // The empty slot yields nothing.
    press(kMouse, sx, sy);
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    release(kMouse, sx, sy);
}

TEST_F(LuggageTest, ADroppedTagTakesTheSlotAndPutsTheOldOneOut) {
    auto p = suitcase(1);
    // Off to the left, over the open lid only: not over the closed case.
    auto far = tagAt(1, -200, 0);
    p->openedView->setVisible(true);
    EXPECT_EQ(p->findHandler(vo::TouchedPointItem(far.get())), nullptr);
    p->openedView->setVisible(false);

    auto first = tagAt(1, 0, -50);
    vo::TouchedPointItem rec1(first.get());
    ASSERT_EQ(p->findHandler(rec1), p.get());  // closed or not
    p->handleDrop(rec1);
    EXPECT_EQ(p->diaoPaiView->currentFrame(), 1);
    // The suitcase keeps the tag object here while the tag is off the display list and the slot's
    // frame stands in for it. Its x is already set to the slot's, ready for coming out again.
    EXPECT_EQ(p->lastDiaoPai, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->x(), p->diaoPaiView->x());

    p->openedView->setVisible(true);
    auto second = tagAt(3, 20, -40);
    vo::TouchedPointItem rec3(second.get());
    ASSERT_EQ(p->findHandler(rec3), p.get());
    p->handleDrop(rec3);
    EXPECT_EQ(p->diaoPaiView->currentFrame(), 3);
    EXPECT_EQ(p->lastDiaoPai, second);
    // The first tag is put out over the slot and released without this suitcase.
    EXPECT_EQ(first->parent(), p.get());
    EXPECT_EQ(first->y(), p->diaoPaiView->y());
    // The drop of the old tag is not checked until some frames have run. Its last handler is this
    // suitcase, which is how the record tells where the tag came from.
    frames(5, 20);
    EXPECT_EQ(dropsOf(first.get(), p.get()), 1u);
}

TEST_F(LuggageTest, ATagOnASlotWithoutTagObjectPutsOutANewTagOfThatKind) {
    // Here the slot shows tag 2 while lastDiaoPai is null, so there is no old object to put out
    // and one has to be created from the frame number.
    auto p = suitcase(4);
    auto tag = tagAt(1, 0, -50);
    vo::TouchedPointItem rec(tag.get());
    ASSERT_EQ(p->findHandler(rec), p.get());
    p->handleDrop(rec);
    EXPECT_EQ(p->diaoPaiView->currentFrame(), 1);
    frames(5, 20);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    // The dropped view is the newly made tag with id 2, not the tag 1 that was just put in.
    auto* out = dynamic_cast<DiaoPai*>(probe.seen.back().record->view.get());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->diaoPaiId, 2);
    EXPECT_EQ(probe.seen.back().lastHandler, p.get());
}

TEST_F(LuggageTest, TrolleyTakesPersonsAndSuitcasesInItsBounds) {
    struct Case {
        int32_t type;
        double fx, fy;  // the item's foot; a 100 x 100 suitcase's centre lies 50 above it
        bool taken;
    };
    // A person is judged by the foot: x between -17 and 183, y between 68 and 101, the limits
    // themselves refused. A suitcase is judged by its centre: a foot at 122 puts it at 72, which
    // is refused, and 121.9 puts it at 71.9, which is taken.
    const Case cases[] = {
        {Constant::TYPE_PERSON, 0, 80, true},         {Constant::TYPE_PERSON, -17, 80, false},
        {Constant::TYPE_PERSON, 183, 80, false},      {Constant::TYPE_PERSON, 182.9, 100.9, true},
        {Constant::TYPE_PERSON, 0, 68, false},        {Constant::TYPE_PERSON, 0, 101, false},
        {Constant::TYPE_PACKAGE, -40, 50, true},      {Constant::TYPE_PACKAGE, 176, 50, false},
        {Constant::TYPE_PACKAGE, 0, -74, true},       {Constant::TYPE_PACKAGE, 0, 122, false},
        {Constant::TYPE_PACKAGE, 175.9, 121.9, true}, {Constant::TYPE_HAMMER, 0, 50, false},
        {Constant::TYPE_CART, 0, 50, false},
    };
    auto car = make<PackageCar>("ui.shiwai.PackageCar", *scene, kX, kY);
    EXPECT_EQ(car->inHandLimit, 120);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.fx << "," << c.fy);
        auto item = itemAt(c.fx, c.fy, c.type);
        EXPECT_EQ(car->findHandler(vo::TouchedPointItem(item.get())) == car.get(), c.taken);
        scene->removeChild(item.get());
    }
}

TEST_F(LuggageTest, TrolleySetsRidersOnItsDeck) {
    struct Case {
        int32_t type;
        double fx, fy, endX, endY;
    };
    // A person is set to y 73 and keeps its x. A suitcase is held within x -8 to 157 and y 71 to
    // 107, so (-30, 60) becomes (-8, 71), while (50, 90) lies within and stays.
    const Case cases[] = {
        {Constant::TYPE_PERSON, 50, 90, 50, 73},
        {Constant::TYPE_PACKAGE, -30, 60, -8, 71},     // pushed right and down onto the deck
        {Constant::TYPE_PACKAGE, 160, 120, 157, 107},  // pushed left and up
        {Constant::TYPE_PACKAGE, 50, 90, 50, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.fx << "," << c.fy);
        // A new trolley for each case, because the rider stays in its container and leaves the
        // scene with it.
        auto car = make<PackageCar>("ui.shiwai.PackageCar", *scene, kX, kY);
        auto item = itemAt(c.fx, c.fy, c.type);
        vo::TouchedPointItem rec(item.get());
        ASSERT_EQ(car->findHandler(rec), car.get());
        car->handleDrop(rec);
        frames(30, 20);
        EXPECT_EQ(item->parent(), car->container.get());
        EXPECT_NEAR(item->x(), c.endX, 1e-9);
        EXPECT_NEAR(item->y(), c.endY, 1e-9);
        scene->removeChild(car.get());
    }
}

TEST_F(LuggageTest, ToolOnTheTrolleyGoesIntoAnOpenSuitcaseRidingIt) {
    auto car = make<PackageCar>("ui.shiwai.PackageCar", *scene, kX, kY);
    auto p = make<Package>("ui.shiwai.Package1", *scene, kX + 60, kY - 30);
    car->addItem(p);
    EXPECT_EQ(p->parent(), car->container.get());
    EXPECT_EQ(p->x(), 60);  // kept its place on screen
    // The suitcase stands at (60, -30) on the trolley, so this foot is at (0, 50) inside it, the
    // point its first compartment takes. The trolley itself refuses tools, so with the suitcase
    // closed nobody takes the hammer.
    auto hammer = itemAt(60, 20);
    vo::TouchedPointItem rec(hammer.get());
    EXPECT_EQ(car->findHandler(rec), nullptr);  // closed
    p->openedView->setVisible(true);
    EXPECT_EQ(car->findHandler(rec), p.get());
}

TEST_F(LuggageTest, CounterStartsWithCakeAndTagsAndStandsItemsOnItsTop) {
    auto counter = make<PackageCenter>("ui.shiwai.PackageCenter", *scene, kX, kY);
    std::vector<std::string> held;
    for (const auto& c : counter->container->children()) held.push_back(c->className());
    // The list is compared just when the cake's class is registered, since it begins with the
    // cake.
    if (rt::ClassRegistry::has(PackageCenter::CAKE_CLASS)) {
        const std::vector<std::string> expected{"ui.bf1.Cake3", "ui.shiwai.DiaoPai1", "ui.shiwai.DiaoPai2",
                                                "ui.shiwai.DiaoPai3"};
        EXPECT_EQ(held, expected);
    }
    EXPECT_EQ(counter->getChildByName("diao1"), nullptr);  // moved into the layer
    struct Case {
        int32_t type;
        double fx, fy;
        bool taken;
    };
    // The limits themselves are refused at x -590 and 306 and at y 44. Persons are refused,
    // suitcases are taken.
    const Case cases[] = {
        {Constant::TYPE_APPLE, -589, 0, true}, {Constant::TYPE_APPLE, -590, 0, false},
        {Constant::TYPE_APPLE, 305, 0, true},  {Constant::TYPE_APPLE, 306, 0, false},
        {Constant::TYPE_APPLE, 0, 43.9, true}, {Constant::TYPE_APPLE, 0, 44, false},
        {Constant::TYPE_PERSON, 0, 0, false},  {Constant::TYPE_PACKAGE, 0, -100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.fx << "," << c.fy);
        auto item = itemAt(c.fx, c.fy, c.type);
        EXPECT_EQ(counter->findHandler(vo::TouchedPointItem(item.get())) == counter.get(), c.taken);
        scene->removeChild(item.get());
    }
    auto item = itemAt(-100, -150, Constant::TYPE_APPLE);
    vo::TouchedPointItem rec(item.get());
    counter->handleDrop(rec);
    frames(40, 20);
    EXPECT_EQ(item->parent(), counter->container.get());
    // Whatever the drop height, here 150 above the origin, the foot ends on the counter's top
    // line.
    EXPECT_NEAR(item->y(), PackageCenter::TOP, 1e-9);
    // An open suitcase lying on the counter is not offered drops.
    auto p = make<Package>("ui.shiwai.Package1", *counter->container, 0, -200);
    p->openedView->setVisible(true);
    auto hammer = itemAt(0, -150);
    // Asked directly, the suitcase would take the hammer: its foot is at -150 - (-200) = 50 inside
    // it. That shows the refusal below comes from the counter, which does not pass the question on
    // as the trolley does.
    EXPECT_EQ(p->findHandler(vo::TouchedPointItem(hammer.get())), p.get());
    EXPECT_NE(counter->findHandler(vo::TouchedPointItem(hammer.get())), p.get());
}

}  // namespace
