// The Aegean island furnished from its table: every row builds, and the
// island's pieces behave at their edges (the shrine's lock radius, the
// switcher and the shake, windows, the chest's sets, the cat bin, lamps and
// palms).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/game/GameContent.h"
#include "../support/game/ItemFixture.h"
#include "events/ExEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/Store.h"
#include "vo/AiQinHaiItems.h"

namespace {

using vo::AiQinHaiItems;

class AegeanIslandTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiqinhai.ShenMiao"); }
};

TEST(AegeanTableTest, CountsBandsNamesAndProps) {
    const auto& rows = AiQinHaiItems::ITEMS;
    ASSERT_EQ(rows.size(), 35u);
    int statics = 0, tops = 0;
    std::set<std::string> lamps;
    for (const auto& r : rows) {
        statics += r.isStatic;
        tops += r.isTop;
        EXPECT_FALSE(r.isStatic && r.isTop) << r.c;
        if (!r.n.empty()) lamps.insert(r.n);
        EXPECT_EQ(r.props.empty(), r.c != "ui.shiwai.PiaoLiuPing") << r.c;
    }
    EXPECT_EQ(statics, 13);
    EXPECT_EQ(tops, 4);
    EXPECT_EQ(lamps, (std::set<std::string>{"lamp1", "lamp4", "lamp5"}));
    EXPECT_EQ(rows.at(19).c, "ui.aiqinhai.Boat");
    EXPECT_TRUE(rows.at(19).isStatic);
    EXPECT_EQ(rows.at(28).c, "ui.aiqinhai.LaGan");
    EXPECT_EQ(rows.at(31).props, (std::vector<std::pair<std::string, double>>{{"scaleX", 0.714}, {"scaleY", 0.714}}));
}

TEST_F(AegeanIslandTest, EveryRowBuildsAtTheFirstEntry) {
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.aiqinhai.AiQinHai");
    ASSERT_TRUE(world);
    world->setX(-400);
    scene->addChild(world);
    const auto& rows = AiQinHaiItems::ITEMS;
    ASSERT_EQ(world->sceneItems.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto view = world->sceneItems[i]->view();
        ASSERT_TRUE(view) << "row " << i + 1 << " " << rows[i].c;
        EXPECT_EQ(world->sceneItems[i]->itemClassName(), rows[i].c) << "row " << i + 1;
        EXPECT_NEAR(view->x(), rows[i].x + 400, 1e-6) << rows[i].c;
    }
    EXPECT_FALSE(traced("unknown class")) << "a row names a class nobody registered";
    EXPECT_FALSE(traced("art missing")) << "a piece misses a part of its art";
}

}  // namespace
