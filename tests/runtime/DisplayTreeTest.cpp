/*
 * Checks the child list and the geometry of the display tree on small hand-built scenes. Children
 * are listed bottom to top, so the order tests join their names and compare the result with a
 * string such as ADBC. The geometry tests send points and boxes through nested positions, scales
 * and scroll rectangles and compare them in stage coordinates.
 */
#include <gtest/gtest.h>

#include "rt/core/Trace.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"

using namespace rt;

namespace {
std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    return s;
}
std::string order(const Container& c) {
    std::string out;
    for (auto& ch : c.children()) out += ch->name();
    return out;
}
}  // namespace

TEST(DisplayTree, SetChildIndexLandsBelowWhenMovedDownAboveWhenMovedUp) {
    struct Case {
        const char* child;
        int index;
        const char* expect;
    } cases[] = {
        {"D", 1, "ADBC"}, {"A", 2, "BCAD"}, {"B", 99, "ACDB"}, {"C", -5, "CABD"}, {"B", 1, "ABCD"},
    };
    // Each case starts from a fresh ABCD. The index counts after the child has been taken out:
    // moving A to 2 leaves BCD, and inserting at 2 gives BCAD. Indexes out of range are clamped,
    // so 99 means the top and -5 the bottom.
    for (auto& tc : cases) {
        Sprite parent;
        for (auto n : {"A", "B", "C", "D"}) parent.addChild(named(n));
        parent.setChildIndex(parent.getChildByName(tc.child).get(), tc.index);
        EXPECT_EQ(order(parent), tc.expect) << tc.child << " to " << tc.index;
    }
}

TEST(DisplayTree, ChildOperations) {
    Sprite parent;
    auto a = named("A"), b = named("B"), c = named("C");
    parent.addChild(a);
    parent.addChild(b);
    parent.addChildAt(c, 0);
    EXPECT_EQ(order(parent), "CAB");
    EXPECT_EQ(parent.getChildAt(5), nullptr);
    EXPECT_EQ(parent.getChildByName("nope"), nullptr);
    parent.addChild(c);  // same parent: moves to the top
    EXPECT_EQ(order(parent), "ABC");
    EXPECT_EQ(parent.removeChildAt(7), nullptr);
    EXPECT_EQ(parent.removeChild(named("X").get()), nullptr);
    parent.addChildAt(named("Z"), 40);  // clamped to the top
    EXPECT_EQ(order(parent), "ABCZ");
    b->addChild(named("G"));
    EXPECT_TRUE(parent.contains(b->getChildByName("G").get()));
    EXPECT_TRUE(parent.contains(&parent));
    // A child with a parent is taken out of it first.
    Sprite other;
    other.addChild(a);
    EXPECT_EQ(order(parent), "BCZ");
    EXPECT_EQ(a->parent(), &other);
    // Cycles are refused.
    EXPECT_EQ(b->addChild(std::static_pointer_cast<DisplayObject>(a)), a.get());
    auto gchild = std::static_pointer_cast<Sprite>(b->getChildByName("G"));
    EXPECT_EQ(gchild->addChild(b), nullptr);
}

TEST(DisplayTree, PropertiesAndNonFiniteValues) {
    Sprite s;
    // Angles are brought into the half turn on either side of 0: 270 - 360 = -90. The two ends are
    // the same angle and read as 180.
    s.setRotation(270);
    EXPECT_NEAR(s.rotation(), -90, 1e-9);
    s.setRotation(-180);
    EXPECT_NEAR(s.rotation(), 180, 1e-9);
    s.setX(10.125);
    // A non-finite value is ignored and the last good one stays, here 10.125 for x and the initial
    // 1 for alpha.
    s.setX(std::nan(""));
    s.setAlpha(INFINITY);
    EXPECT_EQ(s.x(), 10.125);
    EXPECT_EQ(s.alpha(), 1);
    EXPECT_EQ(s.name(), "");
}

TEST(DisplayTree, BoundsWidthAndConversions) {
    Stage stage(800, 600);
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    inner->graphics().beginFill(0xff0000, 0);  // alpha 0 still counts
    inner->graphics().drawRect(0, 0, 100, 50);
    outer->addChild(inner);
    stage.addChild(outer);
    outer->setPosition(10, 20);
    outer->setScaleX(-2);  // mirrored
    // Stage x is 10 - 2 * local x, so the edges 0 and 100 land on 10 and -190. The box starts at
    // the smaller one and is 200 wide.
    Rect b = inner->getBounds(&stage);
    EXPECT_DOUBLE_EQ(b.x, -190);
    EXPECT_DOUBLE_EQ(b.width, 200);
    EXPECT_DOUBLE_EQ(b.y, 20);
    inner->setWidth(50);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 0.5);
    // Width is set by solving for the scale: the content is now 100 * 0.5 = 50 wide, and 300 / 50
    // = 6, which takes over the minus sign of the mirrored object.
    outer->setWidth(300);  // sign kept
    EXPECT_DOUBLE_EQ(outer->scaleX(), -6);

    Point g = inner->localToGlobal({10, 10});
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 10, 1e-9);

    // A scale of 0 gives a finite point.
    inner->setScaleX(0);
    // A matrix with a zero scale has no inverse, so only finiteness is checked here, not a
    // particular point.
    Point z = inner->globalToLocal({5, 5});
    EXPECT_TRUE(std::isfinite(z.x) && std::isfinite(z.y));

    // Empty content: an empty box at the object's origin.
    auto empty = std::make_shared<Sprite>();
    empty->setPosition(7, 9);
    stage.addChild(empty);
    Rect e = empty->getBounds(&stage);
    EXPECT_EQ(e, (Rect{7, 9, 0, 0}));

    // A scroll rectangle contributes itself, at the origin, and offsets points.
    auto clip = std::make_shared<Sprite>();
    clip->graphics().beginFill(0);
    clip->graphics().drawRect(0, 0, 1000, 1000);
    clip->setScrollRect(Rect{100, 50, 200, 100});
    stage.addChild(clip);
    EXPECT_EQ(clip->getBounds(&stage), (Rect{0, 0, 200, 100}));
    Point p = clip->localToGlobal({100, 50});
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
}
