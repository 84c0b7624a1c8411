/*
 * Checks the hall's item table as plain data, with no stage and no art. Totals over the whole
 * table catch a row that is lost, added or moved to another band, and a sample of rows is compared
 * field by field. Single rows are reached through a helper that counts from 1, so the row numbers
 * here and in failure messages are one more than the index. The table is just read, so the tests
 * share no changing state and need no order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "vo/YouLeChangItems.h"

namespace {

using vo::SceneItemRow;
using vo::YouLeChangItems;

// Row n counts from 1.
const SceneItemRow& row(size_t n) {
    // Row 1 is index 0 and row 58 is index 57. Row 0 would wrap to a huge index, which at()
    // answers with an exception instead of a stray read.
    return YouLeChangItems::ITEMS.at(n - 1);
}

TEST(HallItemsTest, CountsAndBands) {
    const auto& rows = YouLeChangItems::ITEMS;
    ASSERT_EQ(rows.size(), 58u);
    int statics = 0, tops = 0, both = 0;
    std::set<std::string> classes;
    for (const auto& r : rows) {
        statics += r.isStatic;
        tops += r.isTop;
        // Each flag adds 0 or 1. With 24 static rows, 10 top rows and none that is both, the other
        // 24 of the 58 lie in neither band.
        both += r.isStatic && r.isTop;
        classes.insert(r.c);
        // Plain rows: nothing is assigned beyond position and name.
        EXPECT_TRUE(r.props.empty()) << r.c;
        EXPECT_FALSE(r.scaleX) << r.c;
        EXPECT_EQ(r.view, nullptr) << r.c;
    }
    EXPECT_EQ(statics, 24);
    EXPECT_EQ(tops, 10);
    EXPECT_EQ(both, 0);
    EXPECT_EQ(classes.size(), 44u);
}

TEST(HallItemsTest, RowsInFull) {
    struct Case {
        size_t n;
        double x, y;
        const char* name;
        const char* cls;
        bool isStatic, isTop;
    };
    const Case cases[] = {
        {1, 1591.5, 380.85, "", "ui.shiwai.DianTi1", true, false},
        {2, 3429.25, 95.8, "", "ui.shiwai.ClockGroup", true, false},
        {7, 5811.5, 322.8, "", "ui.shiwai.DoorAiQinHai", true, false},
        {8, 4688.3, 315.55, "", "ui.shiwai.DoorAiJi", true, false},
        {9, 7336.1, 368.1, "", "ui.shiwai.DoorNanJi", true, false},
        {10, 8445.15, 317.2, "", "ui.shiwai.DoorAmazon", true, false},
        {15, 11336.25, 730.75, "", "ui.shiwai.LaJiTong", false, false},
        {21, 10953.4, 121.55, "", "ui.shiwai.BigTV", false, true},
        {28, 4948.6, 894.8, "car1", "ui.shiwai.PackageCar", false, false},
        {40, 6540.95, 1.2, "", "ui.shiwai.ZhiShiPai1", false, true},
        {43, 7952.85, 253.8, "lamp4", "ui.shiwai.BigLamp", false, true},
        {45, 1559.35, 253.15, "lamp1", "ui.shiwai.BigLamp", false, true},
        {46, 11371.35, 223, "lamp5", "ui.shiwai.BigLamp2", false, true},
        {48, 2255.65, 931.25, "", "ui.nanji.SnowmanWeiJin", false, false},
        {49, 8089, 913, "p4", "ui.aiqinhai.Donut4", false, false},
        {52, 9148.1, 849.7, "mango3", "ui.aiji.Mango", false, false},
        {54, 945.95, 1038, "dianZuan", "ui.shiwai.DianZuan", false, false},
        {56, 306.15, 606.55, "", "ui.shiwai.ShiwaiFlowers", true, false},
        {58, 1274, 913.55, "", "ui.shiwai.Passport", false, false},
    };
    for (const auto& c : cases) {
        const auto& r = row(c.n);
        // Coordinates are compared exactly, with no tolerance, so a rounded value in the table
        // fails.
        EXPECT_EQ(r.x, c.x) << "row " << c.n;
        EXPECT_EQ(r.y, c.y) << "row " << c.n;
        EXPECT_EQ(r.n, c.name) << "row " << c.n;
        EXPECT_EQ(r.c, c.cls) << "row " << c.n;
        EXPECT_EQ(r.isStatic, c.isStatic) << "row " << c.n;
        EXPECT_EQ(r.isTop, c.isTop) << "row " << c.n;
    }
}

TEST(HallItemsTest, NamedRowsAndLamps) {
    // Only lamp names have an effect; the hall's table lamps are exactly these.
    std::set<std::string> named, lamps;
    for (const auto& r : YouLeChangItems::ITEMS) {
        if (!r.n.empty()) named.insert(r.n);
        // An empty or shorter name is fine here: compare takes the characters there are and finds
        // them unequal to the prefix.
        if (r.n.compare(0, 4, "lamp") == 0) lamps.insert(r.n);
    }
    EXPECT_EQ(named, (std::set<std::string>{"car1", "car2", "package1", "package4", "p4", "mango3", "dianZuan", "lamp1",
                                            "lamp4", "lamp5"}));
    EXPECT_EQ(lamps, (std::set<std::string>{"lamp1", "lamp4", "lamp5"}));
}

TEST(HallItemsTest, DoorIndicatorsStandAtTheirDoors) {
    // Rows 3 to 6 stand at the feet of the doors of rows 8, 7, 9 and 10.
    const std::pair<size_t, size_t> pairs[] = {{3, 8}, {4, 7}, {5, 9}, {6, 10}};
    for (auto [sign, door] : pairs) {
        EXPECT_EQ(row(sign).c, "ui.shiwai.KaiMenZhiShi");
        EXPECT_EQ(row(sign).y, 885.55);
        // Row 8 stands at x 4688.3, so its sign in row 3 must lie between 4653.3 and 4723.3.
        EXPECT_LE(std::abs(row(sign).x - row(door).x), 35) << "row " << sign;
    }
}

TEST(HallItemsTest, BinsBands) {
    // The band belongs to the row and not to the class: the three bins share one class, yet row 15
    // is not static.
    EXPECT_TRUE(row(14).isStatic);
    EXPECT_FALSE(row(15).isStatic);
    EXPECT_TRUE(row(36).isStatic);
    for (size_t n : {14u, 15u, 36u}) EXPECT_EQ(row(n).c, "ui.shiwai.LaJiTong");
}

}  // namespace
