// An item sent back to its birth place whose birth container was made by a
// timeline that has dropped it since: it comes back onto its floor instead
// of into a holder nobody sees.
#include <gtest/gtest.h>

#include "../support/game/ItemFixture.h"
#include "rt/assets/Library.h"
#include "ui/base/BaseFloor.h"

namespace {

// The bench clip has its holder on frame 1 and none on frame 2, so a test decides by moving the
// clip whether the birth container still exists at reborn.
class RebornTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() {
        // The library is shared by the whole process, so the symbols are loaded only if an earlier
        // run of this suite has not done so.
        if (rt::Library::instance().has("RebornTestBench")) return;
        const std::string doc = R"({"symbols": {
            "RebornTestHolder": {"frames": 1, "layers": []},
            "RebornTestBench": {"frames": 2, "stopped": true, "layers": [
                {"name": "holder", "spans": [{"from": 1, "name": "holder", "symbol": "RebornTestHolder", "x": 50}]}]}}})";
        rt::Library::instance().loadJson(doc, "reborn-test");
    }
};

TEST_F(RebornTest, AnItemWhoseTimelineHolderIsGoneComesBackOntoItsFloor) {
    auto floor = ui::base::BaseFloor::make<ui::base::BaseFloor>();
    floor->setScrollRect(rt::Rect{0, 0, 3000, 1090});
    scene->addChild(floor);
    ASSERT_TRUE(floor->itemsLayer);
    auto bench = std::make_shared<rt::MovieClip>("RebornTestBench");
    bench->setPosition(600, 700);
    floor->itemsLayer->addChild(bench);
    auto holder = bench->getChild<rt::Container>("holder");
    ASSERT_TRUE(holder);
    auto item = addItem(*holder, 10, -20);
    // This must come while the item is still in the holder, because it records the place that
    // reborn returns to. The next line moves the item out to the floor.
    item->createBornInfo();  // its first press
    floor->itemsLayer->addChild(item);
    item->setPosition(1500, 900);

    bench->gotoAndStop(2);  // the timeline drops the holder
    EXPECT_FALSE(bench->getChildByName("holder"));
    item->reborn();
    EXPECT_EQ(item->parent(), floor->itemsLayer.get());
    // The birth place is converted to floor coordinates: bench 600 + holder 50 + item 10 = 660,
    // and in height 700 + 0 - 20 = 680.
    EXPECT_DOUBLE_EQ(item->x(), 660);
    EXPECT_DOUBLE_EQ(item->y(), 680);
    // Lets 40 frames of 40 ms pass, so a late step that hid the item or lost its scene would show
    // up in the checks below.
    frames(40, 40);
    EXPECT_TRUE(item->visible());
    EXPECT_TRUE(item->getSceneInfo());
    EXPECT_FALSE(traced("Error"));
}

// The bench stays on frame 1, so the holder is still its child and the item returns with its own
// local x of 10, not a floor coordinate.
TEST_F(RebornTest, AnItemWhoseTimelineHolderStaysGoesBackIntoIt) {
    auto floor = ui::base::BaseFloor::make<ui::base::BaseFloor>();
    floor->setScrollRect(rt::Rect{0, 0, 3000, 1090});
    scene->addChild(floor);
    auto bench = std::make_shared<rt::MovieClip>("RebornTestBench");
    floor->itemsLayer->addChild(bench);
    auto holder = bench->getChild<rt::Container>("holder");
    auto item = addItem(*holder, 10, -20);
    item->createBornInfo();
    floor->itemsLayer->addChild(item);
    item->reborn();
    EXPECT_EQ(item->parent(), holder.get());
    EXPECT_DOUBLE_EQ(item->x(), 10);
}

}  // namespace
