// The hall stairs: which dolls and items may stand where, and at which height.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "ui/shiwai/DianTi1.h"
#include "vo/Constant.h"

using testbed::ProbeItem;
using vo::Constant;

namespace {

class StairsTest : public testbed::ItemFixture {
protected:
    StairsTest() {
        stairs = std::make_shared<ui::shiwai::DianTi1>();
        stairs->setPosition(1200, 600);
        scene->addChild(stairs);
    }
    // An item (or a doll) with its foot point at (x, y) in stairs coordinates;
    // items are 60 wide, so their left edge is x - 30.
    std::shared_ptr<ProbeItem> at(double x, double y, int32_t type) {
        auto item = addItem(*scene, 1200 + x, 600 + y, 60.0, 60.0, type);
        return item;
    }
    bool takes(const std::shared_ptr<ProbeItem>& item) {
        return stairs->findHandler(vo::TouchedPointItem(item.get())) == stairs.get();
    }
    std::shared_ptr<ui::shiwai::DianTi1> stairs;
};

TEST_F(StairsTest, DollsRestOnTheLevelOfTheirStep) {
    struct Case {
        double x, y;
        bool taken;
        double endY;
    };
    const Case cases[] = {
        {400, 0, true, -10},  // under the first row, rises to the second
        {700, 398, true, 379},   {700, 399, false, 0},  {1250, 300, true, 380},  // past 1220: the foot of the flight
        {0, -100, true, -110},                                                   // the landing
        {0, -88, false, 0},      {363, -200, false, 0},                          // exactly 363
        {-1100, -200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto d = at(c.x, c.y, Constant::TYPE_PERSON);
        ASSERT_EQ(takes(d), c.taken);
        if (!c.taken) continue;
        stairs->handleDrop(vo::TouchedPointItem(d.get()));
        EXPECT_EQ(d->parent(), stairs->container.get());
        frames(150, 20);
        EXPECT_EQ(d->x(), c.x);
        EXPECT_EQ(d->y(), c.endY);
    }
}

TEST_F(StairsTest, ItemsStandOnStepsButNotInTheFlight) {
    struct Case {
        double left, bottom;
        bool taken;
        double endBottom;
    };
    const Case cases[] = {
        {400, 0, false, 0},                               // in the body of the flight
        {400, -80, true, -95},                            // the first step
        {-500, -100, false, 0},                           // the landing between its two parts
        {-1000, -100, true, -105}, {0, -95, true, -105},  // rises onto the landing
        {366, -200, false, 0},                            // exactly 366
        {610, 0, true, 58},                               // left of the step before: takes the step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.bottom);
        auto item = at(c.left + 30, c.bottom, Constant::TYPE_JI_MU);
        ASSERT_EQ(takes(item), c.taken);
        if (!c.taken) continue;
        stairs->handleDrop(vo::TouchedPointItem(item.get()));
        frames(150, 20);
        EXPECT_EQ(item->y(), c.endBottom);
    }
    auto cart = at(0, -100, Constant::TYPE_CART);
    EXPECT_FALSE(takes(cart));
}

}  // namespace
