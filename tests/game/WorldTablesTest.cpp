// Every placement table of the game: each row makes a scene item of its
// class, and each floor, put on the stage for the first time, builds every
// one of its rows, far off screen too, with nothing going wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameContent.h"
#include "SceneryFixture.h"
#include "rt/core/Trace.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/ISceneItem.h"
#include "ui/base/BaseFloor.h"
#include "vo/AiJiItems.h"
#include "vo/AiQinHaiItems.h"
#include "vo/AmazoneItems.h"
#include "vo/NanJiItems.h"
#include "vo/YouLeChangItems.h"

namespace {

// Pairs the registered class name of a floor with its placement table. The pointer borrows a
// static vector and owns nothing, so a Table is cheap to copy.
struct Table {
    const char* floor;
    const std::vector<vo::SceneItemRow>* rows;
};

const std::vector<Table>& tables() {
    // Built once, on the first call. It stores only the addresses of the vectors, so no row is
    // copied.
    static const std::vector<Table> all = {
        {"ui.shiwai.YouLeChang", &vo::YouLeChangItems::ITEMS}, {"ui.aiji.AiJi", &vo::AiJiItems::ITEMS},
        {"ui.aiqinhai.AiQinHai", &vo::AiQinHaiItems::ITEMS},   {"ui.yamaxun.Amazon", &vo::AmazoneItems::ITEMS},
        {"ui.nanji.NanJi", &vo::NanJiItems::ITEMS},
    };
    return all;
}

class WorldTablesTest : public testbed::SceneryFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.yamaxun.Amazon"); }

    static bool tracedError() {
        // A case-sensitive substring search through the trace lines held at the moment of the
        // call. An old line would count too, which is why the floor test clears the trace before
        // each floor.
        for (const auto& line : rt::Trace::lines())
            if (line.find("Error") != std::string::npos) return true;
        return false;
    }
};

TEST_F(WorldTablesTest, EveryRowMakesASceneItemOfItsClass) {
    for (const Table& t : tables()) {
        for (size_t i = 0; i < t.rows->size(); ++i) {
            const vo::SceneItemRow& row = (*t.rows)[i];
            auto made = rt::ClassRegistry::tryCreate(row.c);
            // Has to stop the test on failure, as the checks after it dereference the created
            // object.
            ASSERT_TRUE(made) << t.floor << " row " << i + 1 << " " << row.c;
            // Catches a name that is registered but makes an object of another class.
            EXPECT_EQ(made->className(), row.c) << t.floor << " row " << i + 1;
            EXPECT_TRUE(dynamic_cast<ui::ISceneItem*>(made.get())) << t.floor << " row " << i + 1 << " " << row.c;
            // A row may be static, top or neither, but not both.
            EXPECT_FALSE(row.isStatic && row.isTop) << t.floor << " row " << i + 1;
        }
    }
    EXPECT_FALSE(tracedError());
}

TEST_F(WorldTablesTest, EachFloorBuildsAllItsRowsAtItsFirstShowing) {
    for (const Table& t : tables()) {
        rt::Trace::clear();
        auto floor = rt::ClassRegistry::createAs<ui::base::BaseFloor>(t.floor);
        ASSERT_TRUE(floor) << t.floor;
        // Set before addChild, because arriving on the stage is what builds the rows.
        floor->setX(-400);
        scene->addChild(floor);
        // Items drawn into a world's art are laid on its ground after the rows.
        ASSERT_GE(floor->sceneItems.size(), t.rows->size()) << t.floor;
        // Record i is expected to come from row i. The size check before the loop keeps this index
        // in range when a floor built too few items.
        for (size_t i = 0; i < t.rows->size(); ++i) {
            const vo::SceneItemRow& row = (*t.rows)[i];
            const auto& rec = floor->sceneItems[i];
            auto view = rec->view();
            ASSERT_TRUE(view) << t.floor << " row " << i + 1;
            EXPECT_EQ(view->className(), row.c) << t.floor << " row " << i + 1;
            EXPECT_EQ(rec->isStatic, row.isStatic) << t.floor << " row " << i + 1;
            EXPECT_EQ(rec->isTop, row.isTop) << t.floor << " row " << i + 1;
            EXPECT_EQ(view->name(), row.n) << t.floor << " row " << i + 1;
            // Compares rotation alone; other properties of a row are passed over.
            for (const auto& [prop, value] : row.props) {
                if (prop != "rotation") continue;
                EXPECT_DOUBLE_EQ(view->rotation(), value) << t.floor << " row " << i + 1;
            }
        }
        // Lets the new items run a little, so that errors from their first frames are also in the
        // trace when it is read.
        frames(3);
        EXPECT_FALSE(tracedError()) << t.floor;
        scene->removeChild(floor.get());
    }
}

TEST(AmazonTableTest, CountsAndBands) {
    const auto& rows = vo::AmazoneItems::ITEMS;
    ASSERT_EQ(rows.size(), 58u);
    size_t statics = 0, tops = 0;
    for (const auto& row : rows) {
        // Each flag adds 0 or 1. Of the 58 rows 17 are static and 7 top; as no row is both, 34 are
        // neither.
        statics += row.isStatic;
        tops += row.isTop;
    }
    EXPECT_EQ(statics, 17u);
    EXPECT_EQ(tops, 7u);
    // The lamps name the night layer's holes; the two turned butterflies.
    EXPECT_EQ(rows.at(12).n, "lamp1");
    EXPECT_EQ(rows.at(13).n, "lamp2");
    EXPECT_EQ(rows.at(14).n, "lamp3");
    EXPECT_EQ(rows.at(27).n, "fishAni");
    ASSERT_EQ(rows.at(20).props.size(), 1u);
    EXPECT_EQ(rows.at(20).props[0].second, -32);
    EXPECT_EQ(rows.at(21).props[0].second, -17);
}

}  // namespace
