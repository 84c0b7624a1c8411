/*
 * Checks the geometry that keeps items on walkable ground: areas that push an item out, the back
 * edge that pushes feet down, and the lines and ellipses beneath them. Most tests work through
 * tables of rectangles with the push expected for each, where no answer and a push of zero are
 * different results. An item is mostly judged by its foot, the middle of its bottom edge. Since y
 * grows downward, a positive y push moves an item down the screen, towards the front.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Trace.h"
#include "ui/disableShapes/DisableLine.h"
#include "ui/disableShapes/DisableShape.h"
#include "vo/DisableArea.h"
#include "vo/DisableTrapezoid.h"
#include "vo/Eclipse.h"
#include "vo/LineVo.h"

namespace {

using ui::disableShapes::DisableShape;
using Push = std::optional<rt::Point>;

// The area the floor would make from a shape of that class ("Disable2Bottom"
// in ui.disableShapes): its rules in the shape's order.
vo::DisableArea areaOf(const std::string& shapeClass, const rt::Rect& rect) {
    // Only the class name matters here, as it decides the rules. The rectangle is given
    // separately, so one class can be tried on areas of different sizes, even broken ones.
    DisableShape shape("ui.disableShapes." + shapeClass);
    vo::DisableArea area;
    area.rect = rect;
    for (const auto& m : shape.pushRules()) area.addAdjustPolicy(m);
    return area;
}

// Turns a push into text so that a failure prints readable values and "none" can be compared like
// the rest. It rounds to six decimals, and a negative zero would print with a minus sign and not
// match "0.000000".
std::string text(const Push& p) {
    return p ? "(" + std::to_string(p->x) + ", " + std::to_string(p->y) + ")" : "none";
}

// Area left 100, right 300, top 100, bottom 200.
const rt::Rect AREA{100, 100, 200, 100};

// Each push is the distance to the chosen edge plus 10. For the item at 150, 120 sized 40 by 50
// the foot is at 170: downwards that gives 200 - 170 + 10 = 40, upwards 100 - 170 - 10 = -80.
// Sideways the item's near edge counts: a left edge at 250 gives 300 - 250 + 10 = 60, and a right
// edge at 150 gives 100 - 150 - 10 = -60. Touching an edge exactly is not yet inside.
TEST(GroundArea, PushesOutBySideOfTheShapeClass) {
    rt::Trace::clear();
    struct Case {
        const char* what;
        vo::DisableArea area;
        rt::Rect item;
        // Empty braces mean that the area gives no answer, which differs from a push of zero.
        Push push;
    };
    const std::vector<Case> cases = {
        {"bottom: foot 10 below", areaOf("Disable2Bottom", AREA), {150, 120, 40, 50}, {{0, 40}}},
        {"bottom: foot on top edge", areaOf("Disable2Bottom", AREA), {150, 50, 40, 50}, {}},
        {"bottom: foot on bottom edge", areaOf("Disable2Bottom", AREA), {150, 150, 40, 50}, {}},
        {"bottom: centre on left edge", areaOf("Disable2Bottom", AREA), {80, 120, 40, 50}, {}},
        {"up: foot 10 above", areaOf("Disable2Up", AREA), {150, 120, 40, 50}, {{0, -80}}},
        {"right: left edge inside", areaOf("Disable2Right", AREA), {250, 120, 100, 50}, {{60, 0}}},
        {"right: left edge outside, body over", areaOf("Disable2Right", AREA), {50, 120, 100, 50}, {}},
        {"right: left edge on area left", areaOf("Disable2Right", AREA), {100, 120, 40, 50}, {}},
        {"left: any overlap", areaOf("Disable2Left", AREA), {50, 120, 100, 50}, {{-60, 0}}},
        {"left: wider than the area", areaOf("Disable2Left", AREA), {50, 120, 400, 50}, {{-360, 0}}},
        {"left: right edge on area left", areaOf("Disable2Left", AREA), {0, 120, 100, 50}, {}},
        {"left: foot below the area", areaOf("Disable2Left", AREA), {150, 200, 40, 50}, {}},
        // Both rules measure the rectangle as passed in.
        {"bottom-right: both", areaOf("Disable2BottomRight", AREA), {250, 120, 40, 50}, {{60, 40}}},
        {"bottom-right: centre outside, x only", areaOf("Disable2BottomRight", AREA), {290, 120, 40, 50}, {{20, 0}}},
        {"bottom-left: both", areaOf("Disable2BottomLeft", AREA), {150, 120, 40, 50}, {{-100, 40}}},
        {"plain shape: never", areaOf("DisableShape", AREA), {150, 120, 40, 50}, {}},
        // Bad input: an empty area, an inverted one, a broken rectangle.
        {"empty area", areaOf("Disable2Left", {100, 100, 0, 100}), {50, 120, 100, 50}, {}},
        {"inverted area", areaOf("Disable2Left", {100, 100, -50, 100}), {40, 120, 70, 50}, {}},
        {"NaN item", areaOf("Disable2BottomRight", AREA), {NAN, 120, 40, NAN}, {}},
    };
    for (const auto& c : cases) {
        Push got = c.area.adjust(c.item);
        EXPECT_EQ(text(got), text(c.push)) << c.what;
        // Must be an ASSERT: it ends the test before an empty answer could be read below.
        ASSERT_EQ(got.has_value(), c.push.has_value()) << c.what;
        if (!got) continue;
        // After the push the item stands 10 outside on the rule's side.
        rt::Rect moved = c.item.offset(got->x, got->y);
        // A zero on an axis means that no rule acted on it, so there is no side to check there.
        if (got->y > 0) {
            EXPECT_DOUBLE_EQ(moved.bottom(), c.area.rect.bottom() + 10) << c.what;
        }
        if (got->y < 0) {
            EXPECT_DOUBLE_EQ(moved.bottom(), c.area.rect.top() - 10) << c.what;
        }
        if (got->x > 0) {
            EXPECT_DOUBLE_EQ(moved.left(), c.area.rect.right() + 10) << c.what;
        }
        if (got->x < 0) {
            EXPECT_DOUBLE_EQ(moved.right(), c.area.rect.left() - 10) << c.what;
        }
    }
    rt::Trace::clear();
}

TEST(GroundArea, OverlappingAreasEachAnswerForTheSameRectangle) {
    // An item inside two areas: each area gives its own push for it; the floor
    // decides how to combine them.
    auto down = areaOf("Disable2Bottom", {0, 0, 400, 300});
    // The item spans x 150 to 190 with its foot at 250. The first area ends at 300 and asks for 60
    // down, this one ends at x 300 and asks for 160 right. Moving down puts the foot at 310, still
    // above this area's bottom at 400, so its answer stays the same.
    auto right = areaOf("Disable2Right", {100, 100, 200, 300});
    rt::Rect item{150, 150, 40, 100};
    EXPECT_EQ(text(down.adjust(item)), text(rt::Point{0, 60}));
    EXPECT_EQ(text(right.adjust(item)), text(rt::Point{160, 0}));
    // After the first push the foot is still inside the second area.
    EXPECT_EQ(text(right.adjust(item.offset(0, 60))), text(rt::Point{160, 0}));
}

// contains() is wider than adjust(): a foot exactly on the top edge and a centre exactly on the
// left edge count as inside here, while adjust() gives no push for either.
TEST(GroundArea, ContainsFollowsTheRightwardRuleOrTheFoot) {
    auto right = areaOf("Disable2Right", AREA);
    auto bottom = areaOf("Disable2Bottom", AREA);
    // Left edge within [100, 300] with a rightward rule, whatever the foot.
    EXPECT_TRUE(right.contains({300, 500, 10, 10}));
    // Without a rightward rule the foot decides, and at 510 it is far below the area.
    EXPECT_FALSE(bottom.contains({300, 500, 10, 10}));
    // Foot within [top, bottom), centre within [left, right].
    EXPECT_TRUE(bottom.contains({90, 50, 20, 50}));
    EXPECT_FALSE(bottom.contains({90, 150, 20, 50}));
    // The last rule on an axis sets its sign.
    vo::DisableArea flipped;
    flipped.rect = AREA;
    flipped.addAdjustPolicy({vo::AdjustMethod::X, 10});
    flipped.addAdjustPolicy({vo::AdjustMethod::X, -10});
    // The later -10 replaces the rightward 10, so the foot test applies and fails, although the
    // left edge lies on the area's right edge.
    EXPECT_FALSE(flipped.contains({300, 500, 10, 10}));
}

// The edge pushes down only, by the line's height at the foot's x minus the foot's y. At x 500 the
// line is at 400, so a foot at 350 moves 50. A foot in front of the line gets no answer, and one
// exactly on it gets a push of zero.
TEST(GroundBackEdge, FeetBehindTheWallGoDownOntoIt) {
    // y = 500 - 0.2 x from x 0 to 1000.
    vo::DisableTrapezoid edge(vo::LineVo({0, 500}, {1000, 300}));
    struct Case {
        const char* what;
        rt::Rect item;
        Push push;
    };
    const std::vector<Case> cases = {
        {"behind", {480, 250, 40, 100}, {{0, 50}}},       // foot (500, 350), line 400
        {"in front", {480, 350, 40, 100}, {}},            // foot 450 below the line
        {"exactly on", {480, 300, 40, 100}, {{0, 0}}},    // still an answer
        {"at the end", {980, 100, 40, 100}, {{0, 100}}},  // foot x 1000, ends included
        {"past the end", {981, 100, 40, 100}, {}},        // foot x 1001
        {"before the start", {-21, 100, 40, 100}, {}},    // foot x -1
        {"NaN item", {NAN, 100, 40, 100}, {}},
    };
    // The expected pushes follow from the rectangle and the line alone, so the second argument
    // must make no difference.
    for (const auto& c : cases) EXPECT_EQ(text(edge.handleView(c.item, 12345)), text(c.push)) << c.what;

    // A vertical piece (less than 1 apart in x) and a zero-length one never answer.
    vo::DisableTrapezoid vertical(vo::LineVo({500, 300}, {500.5, 600}));
    EXPECT_EQ(vertical.handleView({480, 0, 40, 100}), std::nullopt);
    vo::DisableTrapezoid dot(vo::LineVo({500, 300}, {500, 300}));
    EXPECT_EQ(dot.handleView({480, 0, 40, 100}), std::nullopt);

    // Consecutive segments share their end: a foot there lies in both.
    auto lines = vo::LineVo::parseLines({{0, 400}, {500, 300}, {1000, 400}});
    // Three points make two segments. The foot at (500, 200) is 100 above the shared point, and
    // both segments must say so; if the joint belonged to neither, an item could slip through
    // there.
    ASSERT_EQ(lines.size(), 2u);
    rt::Rect onJoint{480, 100, 40, 100};
    EXPECT_EQ(text(vo::DisableTrapezoid(lines[0]).handleView(onJoint)), text(rt::Point{0, 100}));
    EXPECT_EQ(text(vo::DisableTrapezoid(lines[1]).handleView(onJoint)), text(rt::Point{0, 100}));
}

// A line less than 1 apart in x counts as vertical. It has no usable slope, so k and getY() are
// NaN and callers must test for that or ask isVertical() first.
TEST(GroundLine, SlopeInterceptAndVerticalSegments) {
    vo::LineVo v({0, 0}, {0.5, 100});
    EXPECT_TRUE(v.isVertical());
    EXPECT_TRUE(std::isnan(v.k));
    EXPECT_DOUBLE_EQ(v.b, 0);
    EXPECT_TRUE(std::isnan(v.getY(0)));

    vo::LineVo s({0, 0}, {100, 50});
    EXPECT_DOUBLE_EQ(s.k, 0.5);
    EXPECT_DOUBLE_EQ(s.b, 0);
    EXPECT_DOUBLE_EQ(s.getY(40), 20);
    EXPECT_DOUBLE_EQ(s.getX(20), 40);
    EXPECT_DOUBLE_EQ(s.getLength(), std::hypot(100, 50));
    EXPECT_DOUBLE_EQ(s.getAngle(), std::atan2(50, 100));
    // The direction from pt2 back to pt1, opposite to getAngle().
    EXPECT_DOUBLE_EQ(s.getAngle2(), std::atan2(-50, -100));
    EXPECT_EQ(s.getRectangle(), (rt::Rect{0, 0, 100, 50}));
    // An overshoot of 0.0005 past the end is forgiven, and one of 0.002 is not.
    EXPECT_TRUE(s.isPtOnLine({100.0005, 50}));
    EXPECT_FALSE(s.isPtOnLine({100.002, 50}));
    EXPECT_EQ(s.toString(), "line pt1 (x=0, y=0),pt2 (x=100, y=50),k=0.5,b=0");
    auto copy = s.clone();
    EXPECT_EQ(copy.pt2, s.pt2);
    EXPECT_DOUBLE_EQ(copy.k, s.k);

    // No single x on a flat line, no division by zero anywhere.
    vo::LineVo flat({0, 10}, {100, 10});
    EXPECT_TRUE(std::isnan(flat.getX(10)));
    // Both ends in one place count as vertical as well, so the length and angle are 0 and there is
    // no x to give.
    vo::LineVo dot({5, 5}, {5, 5});
    EXPECT_TRUE(dot.isVertical());
    EXPECT_DOUBLE_EQ(dot.getLength(), 0);
    EXPECT_DOUBLE_EQ(dot.getAngle(), 0);
    EXPECT_TRUE(std::isnan(dot.getX(5)));
    // A single point makes no segment.
    EXPECT_TRUE(vo::LineVo::parseLines({{1, 1}}).empty());
}

// A crossing counts only if it lies on both segments: the second case would meet at (50, 50),
// beyond the ends of both. With one vertical line its x is put into the other, as in 100 - 20 = 80
// at x 20. Two vertical lines give no point even where they overlap, while a zero-length line
// answers when it lies on the other one.
TEST(GroundLine, CrossPointsOnlyWithinBothSegments) {
    using L = vo::LineVo;
    struct Case {
        const char* what;
        L l1, l2;
        std::optional<rt::Point> cross;
    };
    const std::vector<Case> cases = {
        {"crossing", L({0, 0}, {100, 100}), L({0, 100}, {100, 0}), rt::Point{50, 50}},
        {"only on extensions", L({0, 0}, {10, 10}), L({90, 10}, {100, 0}), std::nullopt},
        {"parallel", L({0, 0}, {100, 100}), L({0, 10}, {100, 110}), std::nullopt},
        {"first vertical", L({50, 0}, {50, 100}), L({0, 0}, {100, 100}), rt::Point{50, 50}},
        {"second vertical", L({0, 100}, {100, 0}), L({20, 0}, {20, 200}), rt::Point{20, 80}},
        {"both vertical", L({50, 0}, {50, 100}), L({50, 0}, {50.2, 100}), std::nullopt},
        {"zero-length", L({5, 5}, {5, 5}), L({0, 0}, {10, 10}), rt::Point{5, 5}},
    };
    for (const auto& c : cases) {
        auto got = L::getCrossPoint(c.l1, c.l2);
        ASSERT_EQ(got.has_value(), c.cross.has_value()) << c.what;
        if (!got) continue;
        // Compared with a small tolerance, as the point comes out of floating-point division.
        EXPECT_NEAR(got->x, c.cross->x, 1e-9) << c.what;
        EXPECT_NEAR(got->y, c.cross->y, 1e-9) << c.what;
    }
}

// isContainPt() asks about the endless line through both points, not the segment. The push is 10
// long, at right angles to the line, and points to the side of the first given point that is off
// the line.
TEST(GroundLine, CollinearTestAndPerpendicularPush) {
    vo::LineVo diag({0, 0}, {100, 100});
    EXPECT_TRUE(diag.isContainPt({200, 200}));  // beyond the ends still collinear
    EXPECT_TRUE(diag.isContainPt({0.5, 0.5}));  // near pt1: measured against pt2
    EXPECT_FALSE(diag.isContainPt({50, 60}));
    vo::LineVo wall({30, 0}, {30, 100});
    EXPECT_TRUE(wall.isContainPt({30, 500}));
    EXPECT_FALSE(wall.isContainPt({40, 500}));

    auto near = [](rt::Point a, rt::Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; };
    vo::LineVo flat({0, 0}, {100, 0});
    // The first point off the line sets the side.
    EXPECT_TRUE(near(flat.getPerpendicularPush({{50, 0}, {50, 20}, {50, -20}}), {0, 10}));
    // The point at x 0 is left of the wall at x 30, so the push goes left.
    EXPECT_TRUE(near(wall.getPerpendicularPush({{0, 7}}), {-10, 0}));
    // A push of 10 along the diagonal's normal splits into equal parts of about 7.07.
    double h = 10 / std::sqrt(2.0);
    EXPECT_TRUE(near(diag.getPerpendicularPush({{0, 100}}), {-h, h}));
    // All on the line, or none given: no direction, no push.
    EXPECT_TRUE(near(flat.getPerpendicularPush({{10, 0}, {20, 0}}), {0, 0}));
    EXPECT_TRUE(near(flat.getPerpendicularPush({}), {0, 0}));
}

// The second and third arguments are half-axes, so their squares are 2500 and 400, and at the
// centre's x the outline runs from 100 - 20 to 100 + 20. The outline itself counts as inside.
TEST(GroundEllipse, ValuesInsideAndFlatEllipse) {
    vo::Eclipse e({100, 100}, 50, 20);
    EXPECT_DOUBLE_EQ(e.aa, 2500);
    EXPECT_DOUBLE_EQ(e.bb, 400);
    auto [top, bottom] = e.getY(100);
    EXPECT_DOUBLE_EQ(top, 80);
    EXPECT_DOUBLE_EQ(bottom, 120);
    EXPECT_TRUE(e.contains({100, 80}));
    EXPECT_TRUE(e.contains({140, 100}));
    EXPECT_FALSE(e.contains({100, 121}));
    EXPECT_FALSE(e.contains({151, 100}));
    // A quarter turn leads to the lowest point on the screen, not the highest, since y grows
    // downward.
    auto p = e.getPoint(M_PI / 2);
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 120, 1e-9);
    // With no width the ellipse holds no point, not even its own centre.
    vo::Eclipse flat({0, 0}, 0, 10);
    EXPECT_FALSE(flat.contains({0, 0}));
}

TEST(GroundShapes, ClassesAndTheirRules) {
    rt::Trace::clear();
    ui::disableShapes::DisableLine line;
    EXPECT_EQ(line.className(), "ui.disableShapes.DisableLine");
    EXPECT_TRUE(line.pushRules().empty());
    // Without rules adjust() on a shape still returns a point, here zero, unlike the area's
    // adjust(), which returns nothing.
    EXPECT_EQ(line.adjust({0, 0, 10, 10}), (rt::Point{0, 0}));
    DisableShape br("ui.disableShapes.Disable2BottomRight");
    EXPECT_EQ(br.className(), "ui.disableShapes.Disable2BottomRight");
    auto rules = br.pushRules();
    // The y rule comes before the x rule, and the sign of the offset picks the side: positive
    // means below or to the right, negative above or to the left.
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].direction, "y");
    EXPECT_DOUBLE_EQ(rules[0].offset, 10);
    EXPECT_EQ(rules[1].direction, "x");
    EXPECT_DOUBLE_EQ(rules[1].offset, 10);
    rt::Trace::clear();
}

}  // namespace
