// Escalators: without geometry they take nothing; with a path a ride follows
// it segment by segment and ends when its doll is taken off.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "ui/base/AutoEscalator.h"
#include "ui/base/BaseEscalator.h"
#include "vo/Constant.h"
#include "vo/GameData.h"

using testbed::ProbeItem;
using ui::base::AutoEscalator;
using vo::Constant;

namespace {

class EscalatorTest : public testbed::ItemFixture {
protected:
    EscalatorTest() {
        escalator = std::make_shared<ui::base::BaseEscalator>();
        escalator->setPosition(900, 600);
        scene->addChild(escalator);
    }
    ~EscalatorTest() override {
        vo::GameData::escalatorPersonListener.removeListener(AutoEscalator::ESCALATOR, "test", &owner);
    }
    std::shared_ptr<ui::base::BaseEscalator> escalator;
    rt::Object owner;
};

TEST_F(EscalatorTest, UnsetGeometryTakesNothing) {
    for (int32_t type : {Constant::TYPE_PERSON, Constant::TYPE_JI_MU}) {
        for (rt::Point p : {rt::Point{-5000, 5000}, rt::Point{0, 0}, rt::Point{5000, -5000}}) {
            auto item = addItem(*scene, 900 + p.x, 600 + p.y, 60.0, 60.0, type);
            EXPECT_EQ(escalator->findHandler(vo::TouchedPointItem(item.get())), nullptr);
        }
    }
    // Set, the same tests pass.
    escalator->personX2 = 100;
    auto d = addItem(*scene, 900, 600, 60.0, 60.0, Constant::TYPE_PERSON);
    EXPECT_EQ(escalator->findHandler(vo::TouchedPointItem(d.get())), escalator.get());
    // A staircase without a path takes nobody.
    AutoEscalator stairs;
    EXPECT_FALSE(stairs.handle(d.get()));
    EXPECT_FALSE(stairs.antiHandle(d.get()));
    EXPECT_FALSE(stairs.isRunning());
}

TEST_F(EscalatorTest, RidesFollowTheirSegmentsAndEndWhenTheirDollLeaves) {
    auto stairs = std::make_shared<AutoEscalator>();
    scene->addChild(stairs);
    stairs->lines = {vo::LineVo({0, 0}, {100, 0}), vo::LineVo({100, 0}, {100, -100})};
    stairs->dir = 1;
    std::vector<int> ended;
    vo::GameData::escalatorPersonListener.addListener(
        AutoEscalator::ESCALATOR, "test",
        [&ended](core::MessageData& m) {
            if (auto* d = dynamic_cast<AutoEscalator::EscalatorData*>(&m)) ended.push_back(d->_data.targetFloor);
        },
        &owner);
    auto a = addItem(*scene, 0, 0, 60.0, 60.0, Constant::TYPE_PERSON);
    auto b = addItem(*scene, -40, 0, 60.0, 60.0, Constant::TYPE_PERSON);
    frame(20);  // the frame clock's first tick
    ASSERT_TRUE(stairs->handle(a.get()));
    ASSERT_TRUE(stairs->handle(b.get()));
    EXPECT_TRUE(stairs->isRunning());
    frames(9, 20);  // the empty lead-in from (0, 0) ends at the first tick
    EXPECT_DOUBLE_EQ(a->x(), 80);
    frames(3, 20);  // 90, 100, then past the corner: put exactly on it
    EXPECT_EQ(a->x(), 100);
    EXPECT_EQ(a->y(), 0);
    // b is dragged off: its ride ends, a's goes on.
    scene->addChild(b);
    frame(20);
    EXPECT_EQ(stairs->items.size(), 1u);
    frames(11, 20);  // up the second segment and past its end
    EXPECT_EQ(a->x(), 100);
    EXPECT_EQ(a->y(), -100);
    EXPECT_EQ(ended, std::vector<int>{vo::GameData::floor + 1});
    EXPECT_FALSE(stairs->isRunning());
}

}  // namespace
