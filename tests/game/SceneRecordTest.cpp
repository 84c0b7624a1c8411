/*
 * Checks drawing order and scene records against small test items. The sort tests fill a
 * container, sort it around one given child and read the child names back in order. The record
 * tests make a record from a row, then follow the links between record and view, the foot line,
 * and the culling that flags or detaches views. Trace lines are shared by the whole process, so
 * tests that read them clear them first and again at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/ISceneItem.h"
#include "ui/base/IStaticObj.h"
#include "ui/base/InteractiveObj.h"
#include "ui/base/NormalSceneItem.h"
#include "ui/base/SortChildren.h"
#include "vo/SceneItemInfo.h"

namespace {

// Foot at the origin, like the art's registration points.
class RecordItem : public rt::Sprite, public ui::ISceneItem {
public:
    // The area spans x -20 to 20 and y -80 to 0, so its bottom equals the item's own y; the foot
    // line and culling numbers below rest on this.
    rt::Rect getPlaceArea() override { return {-20, -80, 40, 80}; }
};

class StaticBox : public rt::Shape, public ui::base::IStaticObj {};

const char* ITEM_CLASS = "test.record.RecordItem";
const char* PLAIN_CLASS = "test.record.PlainSprite";

void registerTestClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    rt::ClassRegistry::add<RecordItem>(ITEM_CLASS);
    rt::ClassRegistry::add<rt::Sprite>(PLAIN_CLASS);
}

bool traced(const std::string& part) {
    for (const auto& l : rt::Trace::lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// A box whose bottom edge lies at `bottom` in its parent.
template <class T = rt::Shape>
std::shared_ptr<T> box(const std::string& name, double bottom) {
    auto s = std::make_shared<T>();
    s->setName(name);
    s->graphics().beginFill(0xff0000);
    s->graphics().drawRect(0, bottom - 10, 10, 10);
    return s;
}

std::vector<std::string> names(const rt::Container& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) out.push_back(ch->name());
    return out;
}

TEST(SceneRecordSort, StaticFirstThenByRoundedFootLineWithExchangeOrder) {
    auto c = std::make_shared<rt::Sprite>();
    // Rounded half up (not to even): 20.5 -> 21, 20.4 -> 20, 20.49 -> 20.
    c->addChild(box("a", 20.5));
    c->addChild(box("b", 20.4));
    c->addChild(box<StaticBox>("static", 500));
    c->addChild(box("d", 20.49));
    // Valid rectangle, not drawn bounds: nothing drawn, area bottom 60.
    auto item = std::make_shared<ui::base::InteractiveObj>();
    item->setName("item");
    item->areaRect = rt::Rect{0, 0, 10, 60};
    c->addChild(item);
    // Its own foot line of 5 would put it right after the static box; the offset passed to the
    // sort is what moves it behind "a".
    auto moving = box("moving", 5);
    c->addChild(moving);
    // Measured where it is going: 5 + 15.5 = 20.5 -> 21, level with "a".
    ui::base::SortChildren::sort(c.get(), moving.get(), rt::Point{0, 15.5});
    EXPECT_EQ(names(*c), (std::vector<std::string>{"static", "b", "d", "a", "moving", "item"}));

    // The exchange sort is not stable: of the equal x and y, y ends first.
    auto e = std::make_shared<rt::Sprite>();
    e->addChild(box("x", 50));
    e->addChild(box("y", 50));
    auto z = box("z", 30);
    e->addChild(z);
    ui::base::SortChildren::sort(e.get(), z.get());
    // Exchanging x (50) with z (30) carries x over y, and the equal pair is not swapped back.
    EXPECT_EQ(names(*e), (std::vector<std::string>{"z", "y", "x"}));

    // The given child is compared last, after the others in their order.
    auto f = std::make_shared<rt::Sprite>();
    auto first = box("first", 40);
    f->addChild(first);
    f->addChild(box("second", 40));
    ui::base::SortChildren::sort(f.get(), first.get());
    EXPECT_EQ(names(*f), (std::vector<std::string>{"second", "first"}));
}

TEST(SceneRecordSort, LoneChildAndForeignChildAreLeftAlone) {
    rt::Trace::clear();
    auto c = std::make_shared<rt::Sprite>();
    auto only = box("only", 10);
    c->addChild(only);
    ui::base::SortChildren::sort(c.get(), only.get());
    EXPECT_EQ(c->numChildren(), 1);

    c->addChild(box("low", 90));
    auto stranger = box("stranger", 1);
    ui::base::SortChildren::sort(c.get(), stranger.get());
    EXPECT_EQ(names(*c), (std::vector<std::string>{"only", "low"}));
    EXPECT_TRUE(traced("is not a child of"));
    ui::base::SortChildren::sort(nullptr, stranger.get());
    rt::Trace::clear();
}

TEST(SceneRecordSort, DebugNamesEveryChild) {
    rt::Trace::clear();
    auto c = std::make_shared<rt::Sprite>();
    c->addChild(box("one", 10));
    auto two = box("two", 5);
    c->addChild(two);
    ui::base::SortChildren::sort(c.get(), two.get(), std::nullopt, true);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"two", "one"}));
    EXPECT_TRUE(traced("[ui.base.SortChildren]") && traced("two") && traced("one"));
    rt::Trace::clear();
}

TEST(SceneRecordInfo, RecordFromRowMakesNamesAndSetsUpTheView) {
    registerTestClasses();
    auto layer = std::make_shared<rt::Sprite>();
    // The row's x is counted from 400 in floor coordinates, so 100 becomes 500, while y is taken
    // as it is. The scale of 2 is applied after the properties and replaces scaleX -1; the
    // rotation of 30 survives.
    vo::SceneItemRow row{100, 900, "lamp9", ITEM_CLASS, true, false, {{"scaleX", -1}, {"rotation", 30}}, 2.0};
    auto rec = vo::SceneItemInfo::create(row, layer.get());
    ASSERT_TRUE(rec);
    auto view = rec->view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->className(), ITEM_CLASS);
    EXPECT_EQ(rec->itemClassName(), ITEM_CLASS);
    EXPECT_EQ(view->name(), "lamp9");
    EXPECT_DOUBLE_EQ(view->x(), 500);
    EXPECT_DOUBLE_EQ(view->y(), 900);
    EXPECT_DOUBLE_EQ(view->scaleX(), 2);  // after props
    EXPECT_NEAR(view->rotation(), 30, 1e-9);
    EXPECT_DOUBLE_EQ(rec->x, 500);
    EXPECT_DOUBLE_EQ(rec->y, 900);
    EXPECT_TRUE(rec->isStatic);
    EXPECT_FALSE(rec->isTop);
    EXPECT_FALSE(rec->isDirty());
    EXPECT_EQ(rec->container.get(), layer.get());
    // The bound box is the item's place area in its own unscaled coordinates, although the view's
    // scaleX is 2. The foot line is y plus the box's bottom: 900 + (-80 + 80) = 900.
    EXPECT_EQ(rec->boundBox, (rt::Rect{-20, -80, 40, 80}));
    EXPECT_DOUBLE_EQ(rec->getBottom(), 900);
    EXPECT_EQ(view->parent(), nullptr);  // made, not attached
    auto own = dynamic_cast<ui::ISceneItem*>(view.get())->getSceneInfo();
    EXPECT_EQ(own.get(), rec.get());

    // A row that brings its view keeps the view's place and name.
    auto existing = std::make_shared<RecordItem>();
    existing->setPosition(7, 8);
    existing->setName("kept");
    vo::SceneItemRow put{300, 600, "ignored", ITEM_CLASS, false, false, {}, std::nullopt, existing};
    auto rec2 = vo::SceneItemInfo::create(put, layer.get());
    ASSERT_TRUE(rec2);
    EXPECT_EQ(rec2->view(), existing);
    EXPECT_EQ(existing->name(), "kept");
    EXPECT_DOUBLE_EQ(existing->x(), 7);
    // The record takes its x from the row, 300 + 400, even though the view stays at 7, so the two
    // may differ.
    EXPECT_DOUBLE_EQ(rec2->x, 700);
    EXPECT_EQ(existing->getSceneInfo().get(), rec2.get());
}

TEST(SceneRecordInfo, RowsThatCannotBeMadeGiveNoRecordAndSayWhy) {
    registerTestClasses();
    rt::Trace::clear();
    // The two failures differ: here the name is not registered, below the class exists but its
    // object is not a scene item. Both return null and leave a trace line.
    EXPECT_EQ(vo::SceneItemInfo::create({0, 0, "", "ui.NoSuchItem", false, false}, nullptr), nullptr);
    EXPECT_TRUE(traced("ui.NoSuchItem"));
    EXPECT_EQ(vo::SceneItemInfo::create({0, 0, "", PLAIN_CLASS, false, false}, nullptr), nullptr);
    EXPECT_TRUE(traced("does not implement ISceneItem"));
    rt::Trace::clear();
}

// Record and view refer to each other, and either one must keep the other alive while something
// outside holds it. Two plain shared pointers would do that but never be freed, so the weak
// pointers check after the block that both objects are gone.
TEST(SceneRecordInfo, RecordsKeepTheirViewsAndViewsTheirRecordsWithoutACycle) {
    std::weak_ptr<rt::DisplayObject> viewGone;
    std::weak_ptr<vo::SceneItemInfo> recordGone;
    {
        auto item = std::make_shared<RecordItem>();
        auto rec = vo::SceneItemInfo::create({0, 500, "", ITEM_CLASS, false, true, {}, std::nullopt, item}, nullptr);
        viewGone = item;
        item.reset();
        // A floor's list entry alone keeps a culled view.
        ASSERT_FALSE(viewGone.expired());
        auto view = rec->view();
        auto* asItem = dynamic_cast<ui::ISceneItem*>(view.get());
        rec.reset();
        // The view alone keeps its record (an item that left the floor's list).
        auto again = asItem->getSceneInfo();
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->isTop);
        recordGone = again->shared_from_this();
        // A clone is a separate record of the same view.
        auto copy = again->clone();
        EXPECT_NE(copy.get(), again.get());
        EXPECT_EQ(copy->view(), view);
        EXPECT_TRUE(copy->isTop);
        EXPECT_DOUBLE_EQ(copy->getBottom(), again->getBottom());
        asItem->setSceneInfo(copy);
        EXPECT_EQ(asItem->getSceneInfo().get(), copy.get());
    }
    EXPECT_TRUE(viewGone.expired());
    EXPECT_TRUE(recordGone.expired());
}

TEST(SceneRecordInfo, CullingByXWithEndsIncluded) {
    rt::Stage stage(1920, 1080);
    auto layer = std::make_shared<rt::Sprite>();
    stage.addChild(layer);
    // Takes off the 400 that creation adds, so floorX is the record's x.
    auto make = [&](double floorX) {
        return vo::SceneItemInfo::create(
            {floorX - 400, 900, "", ITEM_CLASS, false, false, {}, std::nullopt, std::make_shared<RecordItem>()},
            layer.get());
    };
    // Covers x 1000 to 3000. At x 980 the item spans 960 to 1000 and still touches; at 979 it ends
    // at 999 and is out.
    const rt::Rect viewport{1000, 0, 2000, 1080};
    struct Case {
        double x;
        bool attached;
        bool dirty, onStage;
    };
    // Extent is x - 20 to x + 20.
    const std::vector<Case> cases = {
        {980, false, true, false},   // right end on the viewport's left edge
        {979, false, false, false},  // just outside, off the stage
        {979, true, false, false},   // just outside, on the stage: detached
        {3020, false, true, false},  // left end on the right edge
        {2000, true, false, true},   // in view and attached: left alone
    };
    for (const auto& c : cases) {
        auto rec = make(c.x);
        if (c.attached) layer->addChild(rec->view());
        // An item in view but not attached is only flagged dirty, and attaching it is left to the
        // caller; an item out of view is detached at once without the flag.
        rec->update(viewport);
        EXPECT_EQ(rec->isDirty(), c.dirty) << c.x;
        EXPECT_EQ(rec->view()->isOnStage(), c.onStage) << c.x;
        rec->setHandled();
        EXPECT_FALSE(rec->isDirty());
    }
}

TEST(SceneRecordInfo, FootLineComparisonsAreStrict) {
    auto a = vo::SceneItemInfo::create();
    auto b = vo::SceneItemInfo::create();
    a->boundBox = {0, -50, 10, 50};
    a->y = 600;
    // Different boxes, same foot line: 600 + (-50 + 50) and 640 + (-100 + 60) both give 600, so
    // neither comparison may hold.
    b->boundBox = {0, -100, 10, 60};
    b->y = 640;
    EXPECT_DOUBLE_EQ(a->getBottom(), 600);
    EXPECT_DOUBLE_EQ(b->getBottom(), 600);
    EXPECT_FALSE(a->highThan(*b));
    EXPECT_FALSE(a->lowerThan(*b));
    b->y = 641;
    // With y 641 the foot line is 601: highThan is true for the larger value, which lies further
    // down the screen.
    EXPECT_TRUE(b->highThan(*a));
    EXPECT_TRUE(a->lowerThan(*b));
    // An empty record has no view and culls nothing.
    a->update({0, 0, 100, 100});
    EXPECT_FALSE(a->isDirty());
    EXPECT_EQ(a->view(), nullptr);
}

TEST(SceneRecordInfo, NormalSceneItemPlaceAreaIsItsOwnRectangle) {
    auto deco = std::make_shared<ui::base::NormalSceneItem>();
    deco->graphics().beginFill(0x00ff00);
    deco->graphics().drawRect(-30, -60, 60, 60);
    // Scaling by 3 must not widen the area, because it is measured in the item's own coordinates.
    deco->setScaleX(3);
    EXPECT_EQ(deco->getPlaceArea(), (rt::Rect{-30, -60, 60, 60}));
    EXPECT_EQ(deco->className(), "ui.base.NormalSceneItem");
    EXPECT_EQ(deco->getSceneInfo(), nullptr);
}

}  // namespace
