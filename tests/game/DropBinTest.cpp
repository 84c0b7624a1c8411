// The generic bin, and drops that go wrong: no target, outside every limit,
// an item taken away while a finger is still on it.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "TestFloor.h"
#include "ui/base/RubbishBin.h"
#include "vo/Constant.h"

using testbed::ProbeItem;
using vo::Constant;

namespace {

class Bin : public ui::base::RubbishBin {
public:
    using RubbishBin::canAcceptItem;
};

class DropBinTest : public testbed::ItemFixture {
protected:
    DropBinTest() {
        bin = std::make_shared<Bin>();
        bin->setPosition(1000, 800);
        scene->addChild(bin);
    }
    // An item whose area's bottom-right corner lies at (right, bottom) in bin coordinates.
    std::shared_ptr<ProbeItem> itemAt(double right, double bottom, int32_t type = Constant::TYPE_APPLE) {
        return addItem(*scene, 1000 + right - 50, 800 + bottom, 100.0, 100.0, type);
    }
    std::shared_ptr<Bin> bin;
};

TEST_F(DropBinTest, SwallowsDestroyableRubbishThatTouchesItsMouth) {
    struct Case {
        int32_t type;
        bool destroyable;
        double right, bottom;  // of the item's area, in bin coordinates
        bool taken;
    };
    const Case cases[] = {
        {Constant::TYPE_APPLE, true, -66, -67, true},   // one unit into the mouth's corner
        {Constant::TYPE_APPLE, true, -67, -67, false},  // edge to edge
        {Constant::TYPE_APPLE, true, 0, 100, true},    {Constant::TYPE_APPLE, false, 0, 0, false},
        {Constant::TYPE_PERSON, true, 0, 0, false},    {Constant::TYPE_CLOTHE, true, 0, 0, false},
        {Constant::TYPE_GIFT_BOX, true, 0, 0, false},  {Constant::TYPE_COIN, true, 0, 0, false},
        {Constant::TYPE_CART, true, 0, 0, false},      {Constant::TYPE_CAKE1, true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.right << "," << c.bottom);
        auto item = itemAt(c.right, c.bottom, c.type);
        item->destroyable = c.destroyable;
        EXPECT_EQ(bin->findHandler(vo::TouchedPointItem(item.get())) == bin.get(), c.taken);
        scene->removeChild(item.get());
    }
    EXPECT_NE(rt::Trace::lines().back().find("[ui.base.RubbishBin] canAcceptItem"), std::string::npos);
}

TEST_F(DropBinTest, SwallowedItemsShrinkAwayAndAreBornAgain) {
    auto shelf = std::make_shared<rt::Sprite>();
    scene->addChild(shelf);
    auto item = addItem(*shelf, 300, 600);
    frame(20);
    press(kMouse, 300, 550);  // records the birth place
    release(kMouse, 300, 550);
    frames(10, 20);
    item->setPosition(1000, 780);
    vo::TouchedPointItem rec(item.get());
    ASSERT_EQ(bin->findHandler(rec), bin.get());
    bin->handleDrop(rec);
    EXPECT_EQ(item->parent(), bin->container.get());
    EXPECT_EQ(item->x(), 0);  // where it was, now in the bin
    EXPECT_EQ(item->y(), -20);
    frames(25, 20);  // 0.5 s
    // Shrunk away at (0, -33), then reborn: hidden at home for 1000 ms.
    EXPECT_EQ(item->parent(), shelf.get());
    EXPECT_FALSE(item->visible());
    EXPECT_EQ(item->scaleX(), 1);
    frames(49, 20);
    EXPECT_FALSE(item->visible());
    frames(2, 20);
    EXPECT_TRUE(item->visible());
    frames(30, 20);
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(item->y(), 600);
}

TEST_F(DropBinTest, AnItemBinnedWhilePressedIsNotDraggedOutOfTheBin) {
    auto item = addItem(*scene, 300, 600);
    frame(20);
    press(kMouse, 300, 550);
    ASSERT_TRUE(item->hasPendingPress());
    item->setPosition(1000, 780);
    bin->handleDrop(vo::TouchedPointItem(item.get()));
    EXPECT_FALSE(item->hasPendingPress());
    frames(10, 20);  // the 80 ms would have passed
    move(kMouse, 900, 300);
    release(kMouse, 900, 300);
    EXPECT_EQ(probe.count("drag_start"), 0u);
    frames(100, 20);
    EXPECT_EQ(item->parent(), scene.get());
    EXPECT_TRUE(item->visible());
    EXPECT_EQ(item->x(), 300);
    EXPECT_EQ(item->y(), 600);
}

TEST_F(DropBinTest, AnItemWithoutBirthRecordIsRemovedByTheBin) {
    auto item = itemAt(0, 0);
    bin->handleDrop(vo::TouchedPointItem(item.get()));
    frames(30, 20);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(rt::Trace::lines().back(), "[testbed.ProbeItem] Error 没有初始信息");
}

// The test floor's ground: what no target takes lands somewhere valid.
class DropGroundTest : public testbed::ItemFixture {
protected:
    DropGroundTest() {
        floor = std::make_shared<testbed::TestFloor>();
        scene->addChild(floor);
    }
    std::shared_ptr<testbed::TestFloor> floor;
};

TEST_F(DropGroundTest, WhatNoTargetTakesStaysOnTheGroundInsideTheFloor) {
    struct Case {
        double x, y;        // let go at, in the drag layer
        double endX, endY;  // where it stands
    };
    const Case cases[] = {
        {700, 800, 700, 800},     // open floor: where it was let go
        {-500, 2000, 50, 1080},   // outside every limit: pushed back in
        {2500, -300, 1870, 640},  // above the wall, off the right side: in, then down onto the ground
        {960, 300, 960, 640},     // against the wall: falls onto the ground
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto item = addItem(*floor->dragLayer, c.x, c.y, 100.0, 100.0, Constant::TYPE_JI_MU);
        floor->handleDrop(vo::TouchedPointItem(item.get()));
        EXPECT_EQ(item->parent(), floor->itemsLayer.get());
        frames(150, 20);
        EXPECT_EQ(item->x(), c.endX);
        EXPECT_EQ(item->y(), c.endY);
        // Recorded last: the next drop search asks it first.
        ASSERT_FALSE(floor->sceneItems.empty());
        EXPECT_EQ(floor->sceneItems.back()->view().get(), item.get());
    }
    // A drop whose item is already gone changes nothing.
    size_t records = floor->sceneItems.size();
    vo::TouchedPointItem gone;
    {
        auto item = std::make_shared<ProbeItem>();
        gone.view = item.get();
    }
    floor->handleDrop(gone);
    EXPECT_EQ(floor->sceneItems.size(), records);
}

}  // namespace
