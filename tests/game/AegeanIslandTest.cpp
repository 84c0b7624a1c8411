// The Aegean island furnished from its table: every row builds, and the
// island's pieces behave at their edges (the shrine's lock radius, the
// switcher and the shake, windows, the chest's sets, the cat bin, lamps and
// palms).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/game/GameContent.h"
#include "../support/game/SoundItemFixture.h"
#include "events/ExEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "core/Ticker.h"
#include "rt/time/Random.h"
#include "ui/Store.h"
#include "ui/aiqinhai/BeiKe.h"
#include "ui/aiqinhai/BieShuFloor2.h"
#include "ui/aiqinhai/DonutsBox.h"
#include "ui/aiqinhai/HouseDoor.h"
#include "ui/aiqinhai/PizzaBox.h"
#include "ui/aiqinhai/HouseWindow.h"
#include "ui/aiqinhai/LaJiTong.h"
#include "ui/aiqinhai/LuDeng.h"
#include "ui/aiqinhai/ShenMiao.h"
#include "ui/aiqinhai/ShiWaiZhangPeng.h"
#include "ui/aiqinhai/TreasureBox.h"
#include "ui/aiqinhai/YeZiShu.h"
#include "ui/aiqinhai/YueQi.h"
#include "ui/base/Person.h"
#include "vo/AiQinHaiItems.h"
#include "vo/Constant.h"
#include "vo/ItemAction.h"
#include "vo/LampData.h"
#include "vo/StagePointData.h"
#include "vo/TouchedPointItem.h"

namespace {

using vo::AiQinHaiItems;

using namespace ui::aiqinhai;
using vo::ItemAction;

// What the pieces send up: lamp reports, coconuts, the shake.
class Catcher : public rt::Object {
public:
    void onLamp(events::ExEvent& e) {
        // data() gives null for a payload of another type, so such an event is passed over instead
        // of being misread.
        if (auto* d = e.data<vo::LampData>()) lamps.push_back(*d);
    }
    void onYeZi(events::ExEvent& e) {
        if (auto* d = e.data<vo::StagePointData>()) drops.push_back(d->pt);
    }
    // Start and stop share one list, which keeps their order as well as their number.
    void onShake(rt::Event& e) { shakes.push_back(e.type()); }
    std::vector<vo::LampData> lamps;
    std::vector<rt::Point> drops;
    std::vector<std::string> shakes;
};

class AegeanIslandTest : public testbed::SoundItemFixture {
protected:
    // The content is loaded once for the whole suite, before the first fixture is built, as the
    // tests create their pieces by class name.
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiqinhai.ShenMiao"); }
    // The listeners sit on the scene and not on the pieces, so a report is recorded only if it
    // travels up from the piece that sent it.
    AegeanIslandTest() {
        scene->addEventListener("Lamp", &catcher, &Catcher::onLamp);
        scene->addEventListener(YeZiShu::YEZI_DROP, &catcher, &Catcher::onYeZi);
        scene->addEventListener("StartShake", &catcher, &Catcher::onShake);
        scene->addEventListener("StopShake", &catcher, &Catcher::onShake);
    }

    template <class T>
    std::shared_ptr<T> place(const std::string& cls, double x, double y) {
        return placeClass<T>(cls, x, y);
    }
    // Presses and releases at a point given in the view's own coordinates, converted to the stage.
    // Each half gets a frame of 20 ms; tests that count frames exactly must allow for the one
    // after the release.
    void tap(rt::DisplayObject& view, rt::Point at) {
        rt::Point p = view.localToGlobal(at);
        press(kMouse, p.x, p.y);
        frame(20);
        release(kMouse, p.x, p.y);
        frame(20);
    }
    // Puts the shell with its origin at a point of the shrine and tells it a drag moved it.
    void dragShellTo(BeiKe& shell, ShenMiao& shrine, rt::Point at) {
        // The position of a shell is in its parent's coordinates, so the shrine's point goes
        // through the stage and back down.
        rt::Point p = shell.parent()->globalToLocal(shrine.localToGlobal(at));
        shell.setPosition(p.x, p.y);
        // Setting the position alone tells the shell nothing; this action is what makes it look
        // for its stone.
        shell.doAction(ItemAction(ItemAction::DRAG_MOVE));
    }
    static rt::Point posOf(const rt::DisplayObject& d) { return {d.x(), d.y()}; }
    static rt::Point shifted(const rt::DisplayObject& d, double dx, double dy) { return {d.x() + dx, d.y() + dy}; }

    Catcher catcher;
};

TEST(AegeanTableTest, CountsBandsNamesAndProps) {
    const auto& rows = AiQinHaiItems::ITEMS;
    ASSERT_EQ(rows.size(), 35u);
    int statics = 0, tops = 0;
    std::set<std::string> lamps;
    for (const auto& r : rows) {
        statics += r.isStatic;
        tops += r.isTop;
        // A row belongs to one depth band at most: static, top or neither.
        EXPECT_FALSE(r.isStatic && r.isTop) << r.c;
        if (!r.n.empty()) lamps.insert(r.n);
        // Checks both directions at once: the bottle's rows must have properties and all other
        // rows must have none.
        EXPECT_EQ(r.props.empty(), r.c != "ui.shiwai.PiaoLiuPing") << r.c;
    }
    EXPECT_EQ(statics, 13);
    EXPECT_EQ(tops, 4);
    EXPECT_EQ(lamps, (std::set<std::string>{"lamp1", "lamp4", "lamp5"}));
    // Indexes start at 0, so this is the twentieth row. Pinning a few positions catches a row
    // inserted or moved.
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
    // The items must stand in the table's order, as each is compared with the row of the same
    // index. A row whose class can't be built would show up here as a null view.
    for (size_t i = 0; i < rows.size(); ++i) {
        auto view = world->sceneItems[i]->view();
        ASSERT_TRUE(view) << "row " << i + 1 << " " << rows[i].c;
        EXPECT_EQ(world->sceneItems[i]->itemClassName(), rows[i].c) << "row " << i + 1;
        // The floor adds a margin of 400 to the table's x.
        EXPECT_NEAR(view->x(), rows[i].x + 400, 1e-6) << rows[i].c;
    }
    // These two look for complaints in the trace, which a piece built with a part missing would
    // leave behind even though its view exists.
    EXPECT_FALSE(traced("unknown class")) << "a row names a class nobody registered";
    EXPECT_FALSE(traced("art missing")) << "a piece misses a part of its art";
}

TEST_F(AegeanIslandTest, SomethingDroppedInTheSeaByTheShoreLandsOnTheSand) {
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.aiqinhai.AiQinHai");
    // The floor is 9000 wide with 400 of margin on each side, and the screen shows 1920: 9800 -
    // 1920 = 7880 to the left brings the right end into view.
    world->setX(-(9000 + 800 - 1920));  // the right end: the beach, the shore and the boat
    scene->addChild(world);
    frame();
    // Table x 8450 at y 640 is water, right of the shore's diagonal (x 8368 there).
    auto item = addItem(*world, 8450 + 400, 640, 40, 40);
    vo::TouchedPointItem record(item.get());
    // Enters the drop search directly, without a drag before it; the record needs nothing but the
    // item.
    world->handleDrop(record);
    // Time for the item to finish its way to where it lands.
    frames(40);
    EXPECT_EQ(item->parent(), world->itemsLayer.get());
    // The margin is taken off again to compare with the table's coordinates.
    EXPECT_LT(item->x() - 400, 8368) << "pushed out of the sea onto the sand";
    EXPECT_GT(item->x() - 400, 7800) << "not thrown far";
}

TEST_F(AegeanIslandTest, KeyShellsLockInMidDragWithinTheRadiusAndRaiseTheSwitcherOnce) {
    auto shrine = place<ShenMiao>("ui.aiqinhai.ShenMiao", 900, 500);
    auto two = place<BeiKe>("ui.aiqinhai.BeiKe2", 100, 900);
    auto eight = place<BeiKe>("ui.aiqinhai.BeiKe8", 200, 900);
    auto one = place<BeiKe>("ui.aiqinhai.BeiKe1", 300, 900);
    auto stone1 = shrine->getChildByName("stone1");
    auto stone2 = shrine->getChildByName("stone2");
    auto switcher = shrine->getChild<rt::MovieClip>("switcher");
    ASSERT_TRUE(stone1 && stone2 && switcher);
    // Both stones are hidden parts of the shrine; a key that locks in makes its stone visible and
    // leaves the scene itself.
    EXPECT_FALSE(stone1->visible());
    EXPECT_FALSE(stone2->visible());
    // 80 from its stone: nothing; a key near the other key's stone: nothing.
    dragShellTo(*two, *shrine, shifted(*stone2, 80, 0));
    // Shell 8 belongs to stone1 and shell 2 to stone2; shell 1 belongs to neither. Being at the
    // right distance is therefore not enough, the number has to fit too.
    dragShellTo(*eight, *shrine, posOf(*stone2));
    dragShellTo(*one, *shrine, posOf(*stone1));
    EXPECT_FALSE(stone2->visible());
    EXPECT_FALSE(stone1->visible());
    EXPECT_EQ(two->parent(), scene.get());
    // 79: locked in at once, gone from the scene.
    dragShellTo(*two, *shrine, shifted(*stone2, 0, 79));
    // No frame has run since the move, so the lock happens inside the drag action. 80 was refused
    // and 79 is taken: the radius is exclusive.
    EXPECT_TRUE(stone2->visible());
    EXPECT_EQ(two->parent(), nullptr);
    EXPECT_EQ(plays("FX_HAI_LUO_SUCCESS"), 1);
    frames(10);
    EXPECT_EQ(switcher->currentFrame(), 1) << "one key raises nothing";
    EXPECT_EQ(plays("FX_SWITCHER_SHOW"), 0);
    dragShellTo(*eight, *shrine, posOf(*stone1));
    EXPECT_TRUE(stone1->visible());
    EXPECT_EQ(plays("FX_SWITCHER_SHOW"), 1);
    frames(30);
    // Once risen, the switcher rests one frame before its last; the last frame is kept for the
    // pressed state a tap brings.
    EXPECT_EQ(switcher->currentFrame(), switcher->totalFrames() - 1);
    EXPECT_TRUE(shrine->isSwitcherArmed());
    EXPECT_EQ(plays("FX_SWITCHER_SHOW"), 1);
}

TEST_F(AegeanIslandTest, TheSwitcherTapShakesOneTickPerUnlockFrameThenTheShrineStaysOpen) {
    auto shrine = place<ShenMiao>("ui.aiqinhai.ShenMiao", 900, 500);
    auto switcher = shrine->getChild<rt::MovieClip>("switcher");
    ASSERT_TRUE(switcher);
    tap(*switcher, {0, -20});
    EXPECT_EQ(shrine->currentFrame(), ShenMiao::FRAME_LOCKED) << "a tap before the rise does nothing";
    for (const char* key : {"ui.aiqinhai.BeiKe2", "ui.aiqinhai.BeiKe8"}) {
        auto shell = place<BeiKe>(key, 100, 900);
        // Each key goes to its own stone: 2 to stone2, and 8 to stone1.
        dragShellTo(*shell, *shrine, posOf(*shrine->getChildByName(shell->number() == 2 ? "stone2" : "stone1")));
    }
    frames(30);
    ASSERT_TRUE(shrine->isSwitcherArmed());
    // Pressed by hand and not through tap(), whose extra frame after the release would use up the
    // first tick of the shake and put the count below off by one.
    rt::Point p = switcher->localToGlobal({0, -20});
    press(kMouse, p.x, p.y);
    frame(20);
    release(kMouse, p.x, p.y);
    auto unlock = shrine->getChild<rt::MovieClip>("unlockAni");
    ASSERT_TRUE(unlock);
    ASSERT_EQ(catcher.shakes, std::vector<std::string>{"StartShake"});
    EXPECT_EQ(shrine->currentFrame(), ShenMiao::FRAME_OPENING);
    EXPECT_EQ(switcher->currentFrame(), switcher->totalFrames());
    EXPECT_FALSE(shrine->isSwitcherArmed());
    int ticks = 0;
    // The bound of 200 turns a missing StopShake into a failed check instead of an endless loop.
    while (catcher.shakes.size() < 2 && ticks < 200) {
        frame();
        ++ticks;
    }
    EXPECT_EQ(catcher.shakes, (std::vector<std::string>{"StartShake", "StopShake"}));
    // The clip starts on its first frame, so it needs one tick fewer than it has frames to reach
    // the last.
    EXPECT_EQ(ticks, unlock->totalFrames() - 1);
    EXPECT_EQ(shrine->currentFrame(), ShenMiao::FRAME_OPEN);
    EXPECT_EQ(plays("FX_FA_LAO_CHAIR"), 1);
    // Opening is final: a tap on the open shrine must neither close it nor start another shake.
    tap(*shrine, {0, 0});
    frames(10);
    EXPECT_EQ(shrine->currentFrame(), ShenMiao::FRAME_OPEN);
    EXPECT_EQ(catcher.shakes.size(), 2u);
}

TEST_F(AegeanIslandTest, APressBrushesTheSandOffForGood) {
    for (const char* cls : {"ui.aiqinhai.BeiKe1", "ui.aiqinhai.BeiKe2", "ui.aiqinhai.BeiKe4", "ui.aiqinhai.BeiKe8"}) {
        auto shell = place<BeiKe>(cls, 500, 500);
        ASSERT_TRUE(shell) << cls;
        // The action a shell gets when it is pressed, sent directly.
        shell->doAction(ItemAction(ItemAction::SELECTED));
        // The sand parts are looked up by name and skipped where a shell has none.
        for (int i = 1; i <= 2; ++i)
            if (auto sand = shell->getChildByName("sa" + std::to_string(i))) {
                EXPECT_FALSE(sand->visible()) << cls;
            }
        // Even a rebirth must not bring the sand back.
        shell->reborn();
        for (int i = 1; i <= 2; ++i)
            if (auto sand = shell->getChildByName("sa" + std::to_string(i))) {
                EXPECT_FALSE(sand->visible()) << cls;
            }
    }
}

TEST_F(AegeanIslandTest, EachWindowTakesOnePersonAndPersonEightStands150Lower) {
    for (int n = 1; n <= 4; ++n) {
        auto window = place<HouseWindow>("ui.aiqinhai.Window" + std::to_string(n), 900, 300);
        ASSERT_TRUE(window);
        auto first = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
        auto tall = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
        // Both persons are of one class; the number given here is what makes the second one stand
        // lower.
        first->setSkin(4);
        tall->setSkin(8);
        const rt::Point hit = window->hitPt;
        // The window takes a person within 50 across and 80 up or down of its hit point. 50.01 and
        // 80.01 fall just outside on one axis each; 49 and 79 together fall inside.
        EXPECT_FALSE(dropAt(*window, first, hit.x + 50.01, hit.y));
        EXPECT_FALSE(dropAt(*window, first, hit.x, hit.y + 80.01));
        ASSERT_TRUE(dropAt(*window, first, hit.x + 49, hit.y - 79));
        frames(20);
        EXPECT_EQ(first->parent(), window.get());
        EXPECT_NEAR(first->x(), hit.x, 1e-6);
        EXPECT_NEAR(first->y(), hit.y, 1e-6);
        // The next person takes the window; the first steps out, 100 lower.
        ASSERT_TRUE(dropAt(*window, tall, hit.x, hit.y));
        frames(20);
        EXPECT_EQ(tall->parent(), window.get());
        // The art of person 8 needs the 150; the first person above was placed on the hit point
        // itself.
        EXPECT_NEAR(tall->y(), hit.y + 150, 1e-6);
        EXPECT_NEAR(first->y(), hit.y + 100, 1e-6) << "let go 100 lower, into the drop search";
    }
}

TEST_F(AegeanIslandTest, TentCorrections) {
    struct Case {
        // Where the feet were dropped and where they must end. personShift returns the difference,
        // so the loop adds it to the feet; equal points, as in the third case, mean no correction.
        rt::Point feet, to;
    };
    const Case persons[] = {{{90, 100}, {80, 145}},   {{540, 0}, {547, 145}},   {{-200, 250}, {-200, 250}},
                            {{-400, 250}, {-400, 326}}, {{0, 100}, {0, 172}}, {{-100, 50}, {-100, 86}}};
    for (const auto& c : persons) {
        rt::Point d = ShiWaiZhangPeng::personShift(c.feet);
        EXPECT_NEAR(c.feet.x + d.x, c.to.x, 1e-9) << c.feet.x << "," << c.feet.y;
        EXPECT_NEAR(c.feet.y + d.y, c.to.y, 1e-9) << c.feet.x << "," << c.feet.y;
    }
    // The expected shift is the target bottom minus the dropped one. Here the bottom is -120 + 40
    // = -80, and -80 + 39 = -41; in the next two it is 40, giving 82 and 173.
    EXPECT_NEAR(ShiWaiZhangPeng::itemShift({200, -120, 200, 40}).y, 39, 1e-9);  // on the table: bottom -41
    EXPECT_NEAR(ShiWaiZhangPeng::itemShift({-200, 0, 100, 40}).y, 42, 1e-9);    // left of the tent: bottom 82
    EXPECT_NEAR(ShiWaiZhangPeng::itemShift({0, 0, 100, 40}).y, 133, 1e-9);      // ground: bottom 173
}

TEST_F(AegeanIslandTest, TheChestShowsSeededSetsRefillsWhenEmptiedAndNeverRestocks) {
    // Which set rises is drawn at random; the seed makes the draws the same on each run.
    rt::Random::seed(1);
    auto chest = place<TreasureBox>("ui.aiqinhai.TreasureBox", 900, 600);
    ASSERT_TRUE(chest);
    ASSERT_EQ(chest->treasures().size(), 3u);
    EXPECT_EQ(chest->treasures()[0].size(), 3u);
    auto open = [&] {
        tap(*chest, {-80, -8});  // the chest's front corner, clear of the pieces
        // Waits for the lid to come to rest, with a bound so that a stuck animation fails the next
        // check and does not hang.
        for (int i = 0; i < 60 && chest->isAnimating(); ++i) frame();
    };
    // Looked up anew on each use, because the chest shows another clip in another state and a kept
    // holder could belong to the old one.
    auto holder = [&]() -> std::shared_ptr<rt::Container> {
        auto* clip = chest->frameClip();
        return clip ? clip->getChild<rt::Container>("item") : nullptr;
    };
    open();
    ASSERT_EQ(chest->currentFrame(), TreasureBox::FRAME_OPEN);
    ASSERT_TRUE(holder());
    const int first = chest->curIdx();
    ASSERT_GE(first, 0);
    // The pieces on show are exactly those of the chosen set.
    EXPECT_EQ(holder()->numChildren(), static_cast<int>(chest->treasures()[first].size()));
    // The child takes every piece out: another set rises at once.
    size_t taken = 0;
    while (chest->treasures().size() > 0 && taken < 10) {
        auto h = holder();
        while (h->numChildren() > 0) {
            // Adding a piece to the scene takes it out of the holder, so index 0 is the next one
            // each time and the loop ends.
            scene->addChild(h->getChildAt(0));
            ++taken;
        }
        // The chest notices in a frame that its holder is empty; then it drops the set and raises
        // another, or hides the lights if none is left.
        frame();
        if (chest->treasures().empty()) break;
        EXPECT_GT(holder()->numChildren(), 0);
        frames(15);
    }
    EXPECT_EQ(taken, 5u) << "three sets, five pieces, none made twice";
    EXPECT_TRUE(chest->treasures().empty());
    auto* clip = chest->frameClip();
    EXPECT_FALSE(clip->getChildByName("lights")->visible());
    // Empty, it still opens and closes with its sound.
    tap(*chest, {-80, -8});  // the chest's front corner, clear of the pieces
    for (int i = 0; i < 40 && chest->isAnimating(); ++i) frame();
    EXPECT_EQ(chest->currentFrame(), TreasureBox::FRAME_CLOSED);
    // The count so far is kept, since the sound has already played for earlier openings.
    const int sounds = plays("FX_OPEN_TREASURE_BOX");
    open();
    EXPECT_EQ(plays("FX_OPEN_TREASURE_BOX"), sounds + 1);
    EXPECT_EQ(holder()->numChildren(), 0);
}

TEST_F(AegeanIslandTest, AClosingChestKeepsTheUntakenPiecesAndTheirPressesAreRefused) {
    rt::Random::seed(1);
    auto chest = place<TreasureBox>("ui.aiqinhai.TreasureBox", 900, 600);
    auto run = [&] {
        for (int i = 0; i < 60 && chest->isAnimating(); ++i) frame();
    };
    // Open until the three-piece set shows.
    for (int tries = 0; tries < 20; ++tries) {
        tap(*chest, {-80, -8});  // the chest's front corner, clear of the pieces
        run();
        if (chest->curIdx() == 0) break;
        tap(*chest, {-80, -8});  // the chest's front corner, clear of the pieces
        run();
    }
    ASSERT_EQ(chest->curIdx(), 0);
    auto holder = chest->frameClip()->getChild<rt::Container>("item");
    ASSERT_EQ(holder->numChildren(), 3);
    scene->addChild(holder->getChildAt(2));  // the hat
    // Kept to compare with the clip shown while closing: the two states use different clips, so
    // the pieces have to be carried over.
    auto* openingClip = chest->frameClip();
    tap(*chest, {-80, -8});  // the chest's front corner, clear of the pieces
    ASSERT_EQ(chest->currentFrame(), TreasureBox::FRAME_CLOSING);
    EXPECT_NE(chest->frameClip(), openingClip);
    frame();
    auto closing = chest->frameClip()->getChild<rt::Container>("item");
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->numChildren(), 2);
    // With its children's mouse input off, a piece can't be grabbed while the lid comes down.
    EXPECT_FALSE(closing->mouseChildren());
    run();
    // The set remembers what was taken: three pieces less the hat.
    EXPECT_EQ(chest->treasures()[0].size(), 2u);
}

TEST_F(AegeanIslandTest, TheCatBinRefusesPersonsClothesCoinsGiftsAndOnlyTakesAnOverlap) {
    auto bin = place<LaJiTong>("ui.aiqinhai.LaJiTong", 900, 600);
    ASSERT_TRUE(bin);
    using vo::Constant;
    for (int32_t type : {Constant::TYPE_PERSON, Constant::TYPE_CLOTHE, Constant::TYPE_COIN, Constant::TYPE_GIFT_BOX,
                         Constant::TYPE_EGG, Constant::TYPE_DOLL, Constant::TYPE_CART}) {
        auto item = addItem(*scene, 0, 0);
        item->type = type;
        // All of these are dropped right in the mouth, so the refusal can only come from the type.
        EXPECT_FALSE(dropAt(*bin, item, 0, -20)) << type;
    }
    auto kept = addItem(*scene, 0, 0);
    // An item of an ordinary type is refused as well when it is marked as not destroyable.
    kept->destroyable = false;
    EXPECT_FALSE(dropAt(*bin, kept, 0, -20));
    // The probe item's valid rectangle is its drawn square: touching the mouth's edge is not enough.
    auto item = addItem(*scene, 0, 0);
    rt::Rect r = item->getValidRect(item->parent());
    // The x at which the item's left edge lies exactly on 77, the mouth's right edge. If the edge
    // is 50 left of the item's origin, this is 77 + 50 = 127; one unit less overlaps and is taken.
    const double left = 77 - (r.x - item->x());
    EXPECT_FALSE(dropAt(*bin, item, left, -20));
    EXPECT_TRUE(dropAt(*bin, item, left - 1, -20));
    EXPECT_EQ(plays("FX_IN_RUBBISH_BIN"), 1);
    EXPECT_EQ(bin->currentFrame(), 2);
    frames(10);
    // The cat answers some frames after the item has gone in, not at the moment of the drop.
    EXPECT_EQ(plays("FX_CAT_IN_RUBBISH"), 1);
}

TEST_F(AegeanIslandTest, LampsReportTheirSwitchOnlyAtRest) {
    auto lamp = place<LuDeng>("ui.aiqinhai.LuDeng", 900, 500);
    // The report carries the lamp's name, by which a listener can tell the lamps apart.
    lamp->setName("lamp4");
    auto ani = lamp->getChild<rt::MovieClip>("ani");
    ASSERT_TRUE(ani);
    tap(*lamp, {0, 0});
    // The report goes out at the tap, before the switching animation has run.
    ASSERT_EQ(catcher.lamps.size(), 1u);
    EXPECT_EQ(catcher.lamps[0].str, "lamp4");
    EXPECT_TRUE(catcher.lamps[0].visible);
    tap(*lamp, {0, 0});  // switching on: only a click
    EXPECT_EQ(catcher.lamps.size(), 1u);
    frames(40);
    EXPECT_TRUE(lamp->isLit());
    // Lit and at rest again, so this tap does switch the lamp and reports it as off.
    tap(*lamp, {0, 0});
    ASSERT_EQ(catcher.lamps.size(), 2u);
    EXPECT_FALSE(catcher.lamps[1].visible);
    frames(60);
    EXPECT_EQ(ani->currentFrame(), LuDeng::FRAME_UNLIT);
}

TEST_F(AegeanIslandTest, APalmDropsOneCoconutAShakeAtItsFifteenthFrame) {
    auto palm = place<YeZiShu>("ui.aiqinhai.YeZiShu1", 900, 600);
    auto ani = palm->getChild<rt::MovieClip>("ani");
    ASSERT_TRUE(ani);
    tap(*palm, {0, 0});
    // The second tap falls into the running shake and must not add another coconut.
    tap(*palm, {0, 0});
    frames(40);
    ASSERT_EQ(catcher.drops.size(), 1u);
    // The drop is reported in stage coordinates, so the crown's point in the clip is converted
    // before comparing.
    rt::Point crown = ani->localToGlobal(YeZiShu::localPt());
    EXPECT_NEAR(catcher.drops[0].x, crown.x, 1e-6);
    EXPECT_NEAR(catcher.drops[0].y, crown.y, 1e-6);
    EXPECT_EQ(plays("FX_YE_ZI_DROPPED"), 1);
    EXPECT_FALSE(palm->isShaking());
    EXPECT_EQ(ani->currentFrame(), 1);
    // After the clip has returned to its first frame, the palm can be shaken again.
    tap(*palm, {0, 0});
    frames(40);
    EXPECT_EQ(catcher.drops.size(), 2u);
}

TEST_F(AegeanIslandTest, AnInstrumentLoopsOnlyWhileInAHand) {
    auto qin = place<YueQi>("ui.aiqinhai.Qin2", 900, 600);
    auto person = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    person->setPosition(600, 900);
    scene->addChild(person);
    // Being in the hand takes two steps: the container makes it the parent, and the action tells
    // the instrument, which then starts to play.
    person->rightHandContainer->addChild(qin);
    qin->doAction(ItemAction(ItemAction::IN_RIGHT_HAND));
    EXPECT_TRUE(qin->isPlaying());
    EXPECT_EQ(qin->currentFrame(), YueQi::FRAME_PLAYED);
    frames(3);
    EXPECT_TRUE(qin->isPlaying());
    // Taken out of the hand by any route (here straight onto the ground): silent on the next tick.
    scene->addChild(qin);
    // No action is sent this time, so the instrument has to find out by checking its parent on
    // each tick.
    frame();
    EXPECT_FALSE(qin->isPlaying());
    EXPECT_EQ(qin->currentFrame(), YueQi::FRAME_REST);
}

TEST_F(AegeanIslandTest, ThePizzaBoxOpensTheFirstPressCutsAndATapCloses) {
    auto box = place<PizzaBox>("ui.aiqinhai.PizzaBox", 900, 600);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isOpen());
    tap(*box, {0, 10});
    EXPECT_TRUE(box->isOpen());
    EXPECT_FALSE(box->isCut());
    tap(*box, {0, -6});  // on the pizza: cut, still open
    EXPECT_TRUE(box->isCut());
    EXPECT_TRUE(box->isOpen());
    // The same point as the cutting tap: once the pizza is cut, a press there closes the box.
    tap(*box, {0, -6});
    EXPECT_FALSE(box->isOpen());
    tap(*box, {0, 10});
    EXPECT_TRUE(box->isCut()) << "cut for the run";
}

TEST_F(AegeanIslandTest, TheVillaFloorPutsPersonsOnItsLineAndItemsOnTheTableOrTheFloor) {
    auto floor = place<BieShuFloor2>("ui.aiqinhai.BieShuFloor2", 900, 500);
    ASSERT_TRUE(floor);
    // A 100-wide probe stands on its foot centre: its valid bottom is its y.
    auto onTable = addItem(*scene, 0, 0);
    // Dropped at -60 an item is set on the table, at -30 on the floor. The two heights lie on
    // either side of the line that decides.
    ASSERT_TRUE(dropAt(*floor, onTable, 0, -60));
    frames(20);
    EXPECT_NEAR(onTable->y(), BieShuFloor2::TABLE_FOOT, 1e-6);
    auto low = addItem(*scene, 0, 0);
    ASSERT_TRUE(dropAt(*floor, low, 0, -30));
    frames(20);
    EXPECT_NEAR(low->y(), BieShuFloor2::FLOOR_FOOT, 1e-6);
    // Last, as a person on the floor is asked first for what lands near it.
    auto person = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    ASSERT_TRUE(dropAt(*floor, person, 0, 50));
    frames(20);
    EXPECT_EQ(person->parent(), floor.get());
    // Persons have a foot line of their own, apart from the one for items on the same floor.
    EXPECT_NEAR(person->y(), BieShuFloor2::PERSON_FOOT, 1e-6);
}

TEST_F(AegeanIslandTest, TheVillaDoorTakesPersonsOnlyWhileOpenAndHidesThemWhenShut) {
    auto door = place<HouseDoor>("ui.aiqinhai.HouseDoor", 900, 500);
    ASSERT_TRUE(door && door->door && door->container);
    auto person = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    // The same spot accepts the person further down, so it is the closed door and not the distance
    // that refuses here.
    EXPECT_FALSE(dropAt(*door, person, 0, 100)) << "a closed door takes nobody";
    scene->removeChild(person.get());  // off the door, which takes the taps
    tap(*door->door, {17, 100});
    ASSERT_TRUE(door->isOpen());
    EXPECT_EQ(plays("FX_OPEN_DOOR"), 1);
    ASSERT_TRUE(dropAt(*door, person, 0, 100));
    frames(20);
    EXPECT_EQ(person->parent(), door->container.get());
    EXPECT_NEAR(person->y(), HouseDoor::FOOT_Y, 1e-6);
    tap(*door->door, {137, 100});  // the open leaf, beside the person in the doorway
    EXPECT_FALSE(door->isOpen());
    EXPECT_EQ(plays("FX_CLOSE_DOOR"), 1);
    // Hiding the container hides the person in it without removing them, so they are still there
    // when the door opens again.
    EXPECT_FALSE(door->container->visible());
    EXPECT_EQ(person->parent(), door->container.get()) << "kept behind the door";
}

TEST_F(AegeanIslandTest, ADonutDroppedInTheBoxStandsOnTheTopShelf) {
    auto box = place<DonutsBox>("ui.aiqinhai.DonutsBox", 900, 500);
    ASSERT_TRUE(box && box->container);
    auto donut = rt::ClassRegistry::createAs<ui::base::InteractiveObj>("ui.aiqinhai.Donut");
    ASSERT_TRUE(donut);
    scene->addChild(donut);
    // Its valid bottom at 30 in the box's container, its foot line 24 above: brought down to foot 42.
    rt::Rect r = donut->getValidRect(donut.get());
    const double originToBottom = r.bottom() - donut->y();
    // The point is known in the container, but dropAt wants it in the box's coordinates, so it
    // goes through the stage.
    rt::Point at = box->container->localToGlobal({150, 30 - originToBottom});
    rt::Point local = box->globalToLocal(at);
    ASSERT_TRUE(dropAt(*box, donut, local.x, local.y));
    frames(20);
    // The foot line comes to 42 and the valid bottom lies 24 below it: 42 + 24 = 66.
    EXPECT_NEAR(donut->getValidRect(box->container.get()).bottom(), 66, 1e-6);
}

}  // namespace
