// The hall's balloons and the two holders that hand them out and take them
// back; balloons let go float up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "ItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/assets/Library.h"
#include "rt/audio/Audio.h"
#include "rt/audio/FakeAudio.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/DropContainer.h"
#include "ui/bingfang/BingFangBalloon.h"
#include "ui/shiwai/BalloonHolder.h"
#include "ui/shiwai/Bubble.h"
#include "vo/Constant.h"

namespace {

using ui::base::InteractiveObj;
using ui::shiwai::BalloonHolder;

// Checks the path of a balloon between its holder and the floor: a press on a slot starts a drag
// of a new balloon, a drop over the holder's accept rectangle shows the slot again, and a drop on
// the floor lets it rise. A balloon's targetName ties it to a slot, and the tests use it to find
// the slot to hide or check. Holders are created by class name, so their art must be loaded before
// a test body runs. Rows for a floor travel through a static vector that has to be filled before
// the floor is made.
constexpr const char* CLOWN = "ui.shiwai.ClawnBubbles";
constexpr const char* STAND = "ui.bingfang.BingFangBalloonC";
constexpr const char* TABLE = "balloontest.Table";

// A table that takes anything whose area meets its top.
class Table : public ui::base::DropContainer {
public:
    // The shape is drawn upwards from the origin, from y -120 to 0, so the table's position is the
    // middle of its bottom edge.
    Table() {
        setClassName(TABLE);
        auto art = std::make_shared<rt::Shape>();
        art->graphics().beginFill(0x996633);
        art->graphics().drawRect(-200, -120, 400, 120);
        art->graphics().endFill();
        addChild(art);
    }
    // Refuses nothing itself, so a drop count that stays put means the table's handleDrop was not
    // called.
    bool canAcceptItem(const vo::TouchedPointItem&) override { return true; }
    // Counts before it looks at the view, so a drop whose view has already died still shows up in
    // drops.
    void handleDrop(const vo::TouchedPointItem& item) override {
        ++drops;
        if (auto view = item.view.lock()) addChild(view);
    }
    int drops = 0;
};

class BalloonFloor : public ui::base::BaseFloor {
public:
    // Static because the floor is made without arguments; initData has no other way to get a
    // test's rows.
    static inline std::vector<vo::SceneItemRow> rows;
    // The name has to match the one given to loadTestDocument in SetUpTestSuite.
    BalloonFloor() : BaseFloor("FloorTestFloor") { setScrollRect(rt::Rect{0, 0, 4000, 1090}); }

protected:
    // The base goes first, so the test's rows replace whatever it left in itemsData.
    void initData() override {
        BaseFloor::initData();
        itemsData = rows;
    }
};

class BalloonTest : public testbed::ItemFixture {
protected:
    static void SetUpTestSuite() {
        testbed::loadGameContent(CLOWN, "ui.shiwai.YouLeChang");
        // The registry outlives the suite, so the check keeps a repeated run in the same process
        // from adding the class twice.
        if (!rt::ClassRegistry::has(TABLE)) rt::ClassRegistry::add<Table>(TABLE);
        testbed::loadTestDocument("document-floor", "FloorTestFloor");
    }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so without the clown's art the whole
        // suite is skipped, the stand's cases included.
        if (!rt::Library::instance().has(CLOWN)) GTEST_SKIP() << "no balloon art";
    }
    // The audio member is initialised before this body runs, so the pointer installed here is
    // already valid.
    BalloonTest() { rt::Audio::install(audio); }
    // Display objects go first and running effects are stopped while the fake audio is still
    // installed; only then is it taken out. The rows are static and would otherwise reach the next
    // test's floor.
    ~BalloonTest() override {
        stage.removeChildren();
        controller::sound::SoundCtrller::getInstance().stopAllFxs();
        rt::Audio::install(nullptr);
        BalloonFloor::rows.clear();
    }

    std::shared_ptr<BalloonHolder> addHolder(const std::string& name, double x = 960, double y = 500) {
        auto holder = rt::ClassRegistry::createAs<BalloonHolder>(name);
        holder->setPosition(x, y);
        scene->addChild(holder);
        return holder;
    }
    // The default type is enough for tests that need only the common base; a test that sets
    // targetName has to ask for the concrete class.
    template <class T = InteractiveObj>
    std::shared_ptr<T> addBalloon(const std::string& name, double x, double y) {
        auto balloon = rt::ClassRegistry::createAs<T>(name);
        balloon->setPosition(x, y);
        scene->addChild(balloon);
        return balloon;
    }
    // Puts the balloon so that its area is centred on the holder's accept rectangle.
    static void overAcceptRect(InteractiveObj& balloon, BalloonHolder& holder) {
        // Both rectangles are in the holder's coordinates, so one localToGlobal turns their
        // centres into comparable global points. If the balloon's centre is at (310, 290) and the
        // target at (960, 450), a balloon at (300, 300) moves by (650, 160) to (950, 460). The
        // global difference is added to a position in the parent, which is right only while that
        // parent is neither scaled nor turned; a plain shift cancels out.
        const rt::Rect a = holder.acceptRect();
        const rt::Rect r = balloon.getValidRect(&holder);
        rt::Point from = holder.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
        rt::Point to = holder.localToGlobal({a.x + a.width / 2, a.y + a.height / 2});
        balloon.setPosition(balloon.x() + to.x - from.x, balloon.y() + to.y - from.y);
    }
    std::shared_ptr<BalloonFloor> addFloor(std::vector<vo::SceneItemRow> rows) {
        // Must come before make, since initData copies the rows from this static.
        BalloonFloor::rows = std::move(rows);
        auto floor = ui::base::BaseFloor::make<BalloonFloor>();
        // The shift keeps floor and scene coordinates apart: x 1200 in the floor is x 800 in the
        // scene, so mixing the two shows up as a wrong result.
        floor->setX(-400);
        scene->addChild(floor);
        return floor;
    }

    std::shared_ptr<rt::FakeAudio> audio = std::make_shared<rt::FakeAudio>();
};

// The two balloon classes are asked separately for their targetName, as the common base is not
// used for it. Any other object, and a null pointer, gives "?".
std::string slotOf(const InteractiveObj* balloon) {
    if (auto* b = dynamic_cast<const ui::shiwai::Bubble*>(balloon)) return b->targetName;
    if (auto* b = dynamic_cast<const ui::bingfang::BingFangBalloon*>(balloon)) return b->targetName;
    return "?";
}

// The slots of a holder are pressed one after another without being refilled, so later presses
// also show that a slot still works when its neighbours are out.
TEST_F(BalloonTest, APressOnASlotHandsOutItsBalloonAndDragsIt) {
    struct Case {
        const char* holder;
        std::vector<std::string> slots;
        std::string prefix;
        int32_t type;
    } cases[] = {
        {CLOWN, {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"}, "ui.shiwai.Bubble", vo::Constant::TYPE_BUBBLE},
        {STAND, {"p1", "p2", "p3"}, "ui.bingfang.BingFangBalloon", vo::Constant::TYPE_BING_FANG_BALLOON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder);
        auto holder = addHolder(c.holder);
        for (const auto& name : c.slots) {
            SCOPED_TRACE(name);
            rt::DisplayObject* slot = holder->slot(name);
            ASSERT_NE(slot, nullptr);
            ASSERT_TRUE(slot->visible());
            // The middle of the slot's balloon.
            const rt::Point at = holder->localToGlobal({slot->x(), slot->y()});
            // Counted before the press, so the check below covers press and release together: they
            // may add the drag start and nothing else.
            const size_t before = probe.seen.size();
            press(kMouse, at.x, at.y);
            release(kMouse, at.x, at.y);

            ASSERT_EQ(probe.seen.size(), before + 1);
            const auto& seen = probe.seen.back();
            EXPECT_EQ(seen.type, events::DragEvent::DRAG_START);
            EXPECT_EQ(seen.lastHandler, nullptr);
            auto balloon = std::dynamic_pointer_cast<InteractiveObj>(seen.record->view.lock());
            ASSERT_NE(balloon, nullptr);
            // Cutting the first letter off the slot name leaves the balloon's number: "b3" gives
            // ui.shiwai.Bubble3 and "p2" gives ui.bingfang.BingFangBalloon2.
            EXPECT_EQ(balloon->className(), c.prefix + name.substr(1));
            EXPECT_EQ(balloon->type, c.type);
            EXPECT_EQ(balloon->gravity, -1);
            EXPECT_EQ(slotOf(balloon.get()), name);
            EXPECT_NE(balloon->getChildByName("holder"), nullptr);
            EXPECT_FALSE(slot->visible());
            EXPECT_EQ(balloon->parent(), holder.get());
            // The last child is drawn on top, so the new balloon covers the holder's own art and
            // the other slots.
            EXPECT_EQ(holder->getChildIndex(balloon.get()), holder->numChildren() - 1);
            const rt::Point local = holder->globalToLocal(at);
            // The balloon's parent is the holder, so its position is compared with the press point
            // in holder coordinates.
            EXPECT_NEAR(balloon->x(), local.x, 1e-6);
            EXPECT_NEAR(balloon->y(), local.y, 1e-6);
            EXPECT_EQ(seen.record->touchedId, kMouse);
            // The record keeps the press twice: curPoint in global coordinates and touchedPoint in
            // those of the holder.
            EXPECT_NEAR(seen.record->curPoint.x, at.x, 1e-6);
            EXPECT_NEAR(seen.record->curPoint.y, at.y, 1e-6);
            EXPECT_NEAR(seen.record->touchedPoint.x, local.x, 1e-6);
            EXPECT_NEAR(seen.record->touchedPoint.y, local.y, 1e-6);
            // Left in place, the balloon would stay the top child and could catch a later press
            // meant for the holder.
            holder->removeChild(balloon.get());  // lifted away, as the game activity does
        }
        // Every slot is out: a press on the holder hands out nothing more.
        const rt::Point first = holder->localToGlobal({holder->slot(c.slots[0])->x(), holder->slot(c.slots[0])->y()});
        // A hidden slot keeps its position, so this press lands where the first balloon used to
        // hang.
        const size_t before = probe.seen.size();
        press(kMouse, first.x, first.y);
        release(kMouse, first.x, first.y);
        EXPECT_EQ(probe.seen.size(), before);
        // Both holders are added at the same default place; the first has to go or it would
        // overlap the second.
        scene->removeChild(holder.get());
    }
    // Covers the whole test: neither holder may answer a press with the click sound.
    for (const auto& p : audio->plays()) EXPECT_NE(p.id, "FX_CLICK");
}

// The cases vary the kind of balloon, whether its slot is filled and whether it is over the accept
// rectangle. The holders differ in one point: a filled slot makes the stand refuse, but not the
// clown.
TEST_F(BalloonTest, AHolderTakesBackItsOwnBalloonsByTheirSlots) {
    struct Case {
        const char* holder;
        const char* balloon;
        bool slotShown;
        bool overRect;
        bool taken;
    } cases[] = {
        {CLOWN, "ui.shiwai.Bubble3", false, true, true},
        {CLOWN, "ui.shiwai.Bubble3", true, true, true},  // the clown takes it even so
        {CLOWN, "ui.shiwai.Bubble3", false, false, false},
        {CLOWN, "ui.bingfang.BingFangBalloon2", false, true, false},
        {STAND, "ui.bingfang.BingFangBalloon2", false, true, true},
        {STAND, "ui.bingfang.BingFangBalloon2", true, true, false},  // its slot is full
        {STAND, "ui.bingfang.BingFangBalloon2", false, false, false},
        {STAND, "ui.shiwai.Bubble1", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.holder) + " " + c.balloon + (c.slotShown ? " shown" : " out") +
                     (c.overRect ? " over" : " away"));
        auto holder = addHolder(c.holder);
        auto balloon = addBalloon(c.balloon, 300, 300);
        rt::DisplayObject* slot = holder->slot(slotOf(balloon.get()));
        // The slot can be null here, when the balloon belongs to the other kind of holder and its
        // slot name means nothing to this one.
        if (slot) slot->setVisible(c.slotShown);
        overAcceptRect(*balloon, *holder);
        // Starts from the centred position, so the away cases differ from the matching ones only
        // by 400 units of height.
        if (!c.overRect) balloon->setY(balloon->y() - 400);
        vo::TouchedPointItem record(balloon.get());

        ui::base::IDropHandler* found = holder->findHandler(record);
        EXPECT_EQ(found, c.taken ? holder.get() : nullptr);
        if (found) {
            found->handleDrop(record);
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(slot->visible());
            EXPECT_EQ(balloon->parent(), nullptr);  // not reborn: its slot stands for it
            // 30 frames of 40 ms give 1.2 seconds, in which a delayed return of the balloon would
            // show.
            frames(30, 40);
            EXPECT_EQ(balloon->parent(), nullptr);
        }
        scene->removeChildren();
    }
}

// A balloon that names no slot of the holder is refused with a trace and keeps flying.
TEST_F(BalloonTest, ABalloonWithoutASlotNameIsRefusedAndKept) {
    auto holder = addHolder(CLOWN);
    // Made directly and not through the registry, and its targetName is left unset. The area is
    // given by hand, 80 by 92 around the origin, so that it can be centred on the accept
    // rectangle.
    auto nameless = std::make_shared<ui::shiwai::Bubble>();
    nameless->areaRect = rt::Rect{-40, -46, 80, 92};
    scene->addChild(nameless);
    auto stray = addBalloon<ui::shiwai::Bubble>("ui.shiwai.Bubble4", 300, 300);
    // A real balloon with a slot name outside the clown's b0 to b8.
    stray->targetName = "b42";
    for (auto* balloon : {static_cast<InteractiveObj*>(nameless.get()), static_cast<InteractiveObj*>(stray.get())}) {
        SCOPED_TRACE(balloon->className() + " \"" + slotOf(balloon) + "\"");
        // Without this the second balloon could pass on the trace line left by the first.
        rt::Trace::clear();
        overAcceptRect(*balloon, *holder);
        vo::TouchedPointItem record(balloon);
        EXPECT_EQ(holder->findHandler(record), nullptr);
        EXPECT_TRUE(traced("[ui.shiwai.ClawnBubbles] balloon without a slot here"));

        // Handed to the holder all the same: it goes back to the drop search.
        const size_t before = probe.count(events::DragEvent::DRAG_DROP);
        holder->handleDrop(record);
        EXPECT_EQ(balloon->parent(), scene.get());
        ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), before + 1);
        // The event names the holder as the last handler, which tells the listener who has just
        // given the balloon up.
        EXPECT_EQ(probe.seen.back().lastHandler, holder.get());
    }
    // Neither the refusals nor the forced drops may have changed a slot.
    for (int i = 0; i <= 8; ++i) EXPECT_TRUE(holder->slot("b" + std::to_string(i))->visible());
}

TEST_F(BalloonTest, PickedUpABalloonHangsStraightAtOnce) {
    for (const char* name : {"ui.shiwai.Bubble0", "ui.bingfang.BingFangBalloon3"}) {
        SCOPED_TRACE(name);
        auto balloon = addBalloon(name, 600, 500);
        balloon->setRotation(30);
        balloon->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
        // Checked before any frame runs, so the balloon has to be set straight by the action
        // itself and not by a tween. The check after the frame shows that nothing turns it back.
        EXPECT_EQ(balloon->rotation(), 0);
        frame(40);
        EXPECT_EQ(balloon->rotation(), 0);
        EXPECT_GT(balloon->scaleX(), 1);  // the base's grow still runs
    }
}

TEST_F(BalloonTest, ABalloonLetGoOnTheFloorRisesToTheTop) {
    struct Case {
        const char* balloon;
        bool topBand;
    } cases[] = {{"ui.shiwai.Bubble6", true}, {"ui.bingfang.BingFangBalloon1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balloon);
        auto floor = addFloor({});
        auto balloon = rt::ClassRegistry::createAs<InteractiveObj>(c.balloon);
        balloon->setPosition(1200, 700);
        floor->itemsLayer->addChild(balloon);
        floor->handleDrop(vo::TouchedPointItem(balloon.get()));
        // 4 seconds in all, enough for the rise from y 700 to end.
        frames(100, 40);
        // It is the top edge of the balloon's area that stops at the limit, not its origin.
        EXPECT_NEAR(balloon->getValidRect(floor->itemsLayer.get()).top(), ui::base::BaseFloor::BALLOON_TOP, 1);
        EXPECT_EQ(balloon->x(), 1200);
        auto rec = balloon->getSceneInfo();
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->isTop, c.topBand);
        scene->removeChildren();
    }
}

// A clown standing on the floor takes its balloon back through the floor's drop search.
TEST_F(BalloonTest, AHolderOnTheFloorTakesItsBalloonBack) {
    auto floor = addFloor({{1600, 600, "clown", CLOWN, false, false}});
    auto clown = std::dynamic_pointer_cast<BalloonHolder>(floor->itemsLayer->getChildByName("clown"));
    ASSERT_NE(clown, nullptr);
    auto balloon = rt::ClassRegistry::createAs<ui::shiwai::Bubble>("ui.shiwai.Bubble2");
    floor->itemsLayer->addChild(balloon);
    // Stands in for a balloon handed out earlier; otherwise the visible slot at the end would
    // prove nothing.
    clown->slot("b2")->setVisible(false);
    // Has to follow addChild, because the position it works out is relative to the balloon's
    // parent.
    overAcceptRect(*balloon, *clown);
    floor->handleDrop(vo::TouchedPointItem(balloon.get()));
    EXPECT_TRUE(clown->slot("b2")->visible());
    EXPECT_EQ(balloon->parent(), nullptr);
}

// Over a table a balloon still rises: only persons and its holders are offered
// it. Waits for the floor to know the numbered balloons (ui.shiwai.Bubble0..8,
// ui.bingfang.BingFangBalloon1..3) as balloons: today it matches the bare base
// class names only, so the table takes them.
TEST_F(BalloonTest, TablesAreNotOfferedBalloons) {
    auto floor = addFloor({{800, 800, "table", TABLE, false, false}});
    auto table = std::dynamic_pointer_cast<Table>(floor->itemsLayer->getChildByName("table"));
    ASSERT_NE(table, nullptr);

    // An ordinary item goes first as a control: it shows that a drop around here reaches the table
    // at all.
    auto box = std::make_shared<testbed::ProbeItem>(60, 60);
    box->setPosition(1200, 700);
    floor->itemsLayer->addChild(box);
    floor->handleDrop(vo::TouchedPointItem(box.get()));
    EXPECT_EQ(table->drops, 1);  // the table takes ordinary items

    for (const char* name : {"ui.shiwai.Bubble2", "ui.bingfang.BingFangBalloon3"}) {
        SCOPED_TRACE(name);
        auto balloon = rt::ClassRegistry::createAs<InteractiveObj>(name);
        balloon->setPosition(1200, 660);
        floor->itemsLayer->addChild(balloon);
        floor->handleDrop(vo::TouchedPointItem(balloon.get()));
        EXPECT_EQ(table->drops, 1);
        EXPECT_EQ(balloon->parent(), floor->itemsLayer.get());
        frames(100, 40);
        EXPECT_NEAR(balloon->getValidRect(floor->itemsLayer.get()).top(), ui::base::BaseFloor::BALLOON_TOP, 1);
    }
}

}  // namespace
