// Egypt furnished: every row of its table built at the first entry, the
// stools and benches, the statue that opens the explorer view, and the fish.
#include <gtest/gtest.h>

#include <set>

#include "../support/game/GameContent.h"
#include "../support/game/SoundItemFixture.h"
#include "core/DayNightListener.h"
#include "rt/assets/Packages.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/ExplorerWrapper.h"
#include "ui/Store.h"
#include "ui/aiji/BigChair1.h"
#include "ui/aiji/BigChair2.h"
#include "ui/aiji/DengZi.h"
#include "ui/aiji/DiaoXiangEyes.h"
#include "ui/aiji/Fish.h"
#include "ui/aiji/FrontDesk.h"
#include "ui/aiji/FruitShop.h"
#include "ui/aiji/HatSets.h"
#include "ui/aiji/LuoTuo.h"
#include "ui/aiji/LuoTuoContainer.h"
#include "ui/aiji/ZhangPeng.h"
#include "ui/base/Cloth.h"
#include "ui/base/PersonPanel.h"
#include "ui/supermarket/Cup.h"
#include "events/ExEvent.h"
#include "vo/ItemAction.h"
#include "ui/base/Hat.h"
#include "ui/base/Person.h"
#include "vo/AiJiItems.h"
#include "vo/Constant.h"

namespace {

using namespace ui::aiji;
using testbed::ProbeItem;

class EgyptFurnitureTest : public testbed::SoundItemFixture {
protected:
    // Runs once before the first test of the suite, so the classes and their art are in place when
    // the tests create them by name.
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.DengZi"); }
    // The day flag is a singleton and outlives the test. change() toggles it, so it is called only
    // when night was left on; calling it by day would hand night to the next test.
    ~EgyptFurnitureTest() override {
        if (!core::DayNightListener::getInstance().isDay()) core::DayNightListener::getInstance().change();
    }
    template <class T>
    std::shared_ptr<T> place(const std::string& cls, double x = 1000, double y = 800) {
        return placeClass<T>(cls, x, y);
    }
    // Creates a new doll on each call, unlike the numbered dolls of the person panel, so several
    // can be dropped in one test without moving an earlier one.
    std::shared_ptr<ui::base::Person> person() {
        return rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    }
    // The point is turned into stage coordinates once, before the press, so the release comes at
    // the same place even if the view moves in between. The frames let the press and the release
    // take effect separately.
    void tap(rt::DisplayObject& view, rt::Point at) {
        rt::Point p = view.localToGlobal(at);
        press(kMouse, p.x, p.y);
        frame(20);
        release(kMouse, p.x, p.y);
        frame(20);
    }
};

TEST_F(EgyptFurnitureTest, EveryRowIsBuiltAtTheFirstEntry) {
    const auto& rows = vo::AiJiItems::ITEMS;
    // Checked ahead of the build so that a class that is not registered is reported by its own
    // name.
    for (const auto& row : rows) EXPECT_TRUE(rt::ClassRegistry::has(row.c)) << row.c;
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.aiji.AiJi");
    // The shift shows in which space the records are kept: with the world at -400, a row at x
    // 1144.7 must be recorded at 1544.7, while y stays as it is.
    world->setX(-400);
    scene->addChild(world);
    // The records of the rows come first and in table order, which lets the loop pair them by
    // index. Further records may follow, so the count is a lower bound.
    ASSERT_GE(world->sceneItems.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const auto& rec = world->sceneItems[i];
        SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << row.c);
        EXPECT_EQ(rec->itemClassName(), row.c);
        EXPECT_DOUBLE_EQ(rec->x, row.x + 400);
        EXPECT_DOUBLE_EQ(rec->y, row.y);
        EXPECT_EQ(rec->isStatic, row.isStatic);
        EXPECT_EQ(rec->isTop, row.isTop);
        auto view = rec->view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->className(), row.c);
        EXPECT_EQ(view->name(), row.n);
        
    }
    // Building the world writes its problems to the trace instead of throwing, so the trace is
    // searched for them after all rows have been built.
    for (const auto& line : rt::Trace::lines()) {
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }
}

TEST_F(EgyptFurnitureTest, AStoolSeatsWithinReachAndPushesItsOldOccupantOff) {
    auto stool = place<DengZi>("ui.aiji.DengZi");
    auto near = person();
    ASSERT_TRUE(dropAt(*stool, near, 59, 40));
    // 40 ticks of 40 ms are 1.6 s, enough for the doll to slide from the drop point to the seat at
    // (1, -6).
    frames(40, 40);
    EXPECT_EQ(near->parent(), stool->container.get());
    EXPECT_NEAR(near->x(), 1, 1e-6);
    EXPECT_NEAR(near->y(), -6, 1e-6);
    // The reach ends between 59 and 60 across and between 40 and 50 down. Both drops are refused
    // although the stool could push its occupant off, so it is the place that decides.
    EXPECT_FALSE(dropAt(*stool, person(), 60, 40));
    EXPECT_FALSE(dropAt(*stool, person(), 0, 50));

    // A hat over the seated doll's head: the stool takes it and the doll makes room.
    probe.seen.clear();
    auto hat = std::make_shared<ProbeItem>(80, 60, vo::Constant::TYPE_HAT);
    ASSERT_TRUE(dropAt(*stool, hat, 30, 5));
    EXPECT_EQ(hat->parent(), stool->container.get());
    EXPECT_NE(near->parent(), stool->container.get());
    // The seated doll's place in scene coordinates. The doll has changed parent by now, so start
    // and end can only be compared in a common space; it ends 100 to the right and 100 below.
    const rt::Point pushedFrom = scene->globalToLocal(stool->localToGlobal({1, -6}));
    frames(40, 40);
    rt::Point at = scene->globalToLocal(near->parent()->localToGlobal({near->x(), near->y()}));
    EXPECT_NEAR(at.x, pushedFrom.x + 100, 1e-6);
    EXPECT_NEAR(at.y, pushedFrom.y + 100, 1e-6);
    ASSERT_FALSE(probe.seen.empty());  // released into the drop search, not lost
    EXPECT_EQ(probe.seen.back().type, events::DragEvent::DRAG_DROP);
    // The stool is named as the handler just left. The drop search passes over that handler,
    // otherwise the stool could take back the doll it has just pushed off.
    EXPECT_EQ(probe.seen.back().lastHandler, static_cast<ui::base::IDropHandler*>(stool.get()));
    EXPECT_EQ(stool->occupant(), hat.get());
    // The hat sits centred on the seat, its bottom at -32.
    EXPECT_NEAR(hat->getValidRect(stool->container.get()).bottom(), -32, 1e-6);
    // The hat is 80 wide, so the left edge plus 40 is its centre.
    EXPECT_NEAR(hat->getValidRect(stool->container.get()).x + 40, 0, 1e-6);
}

TEST_F(EgyptFurnitureTest, AnItemOnAStoolStandsByHalfItsBottomOffset) {
    auto stool = place<DengZi>("ui.aiji.DengZi");
    auto item = std::make_shared<ProbeItem>(100, 40);
    // Half the offset is taken from the usual seat height: -32 - (-40 / 2) = -12.
    item->bottomOffset = -40;
    ASSERT_TRUE(dropAt(*stool, item, 50, 0));
    frames(40, 40);
    EXPECT_NEAR(item->getValidRect(stool->container.get()).bottom(), -12, 1e-6);
    EXPECT_FALSE(dropAt(*stool, std::make_shared<ProbeItem>(100, 40), 0, 10));   // bottom 10: too low
    EXPECT_FALSE(dropAt(*stool, std::make_shared<ProbeItem>(100, 40), 60, 0));   // centre 60 across
}

TEST_F(EgyptFurnitureTest, TheRabbitBenchHoldsItemsWithinItsSeatAndRefusesPersons) {
    auto bench = place<BigChair1>("ui.aiji.BigChair1");
    ASSERT_EQ(bench->container->numChildren(), 3);  // the rabbit's pieces
    // Empties the seat so that the items dropped below are its only contents.
    bench->container->removeChildren();
    struct Case {
        double foot, endFoot;
    };
    // A foot below the seat's front edge is raised to 35, one behind it is brought forward to -4,
    // and one in between, such as 20, stays where it was dropped.
    for (const Case& c : {Case{50, 35}, Case{-8, -4}, Case{20, 20}}) {
        auto item = std::make_shared<ProbeItem>(100, 40);
        ASSERT_TRUE(dropAt(*bench, item, 0, c.foot)) << c.foot;
        frames(40, 40);
        EXPECT_NEAR(item->getValidRect(bench->container.get()).bottom(), c.endFoot, 1e-6) << c.foot;
    }
    // The accepted range is wider than the range items rest in: feet from -8 to 50 were taken
    // above, while 60 and -9 are refused.
    EXPECT_FALSE(dropAt(*bench, std::make_shared<ProbeItem>(100, 40), 0, 60));
    EXPECT_FALSE(dropAt(*bench, std::make_shared<ProbeItem>(100, 40), 0, -9));
    EXPECT_FALSE(dropAt(*bench, std::make_shared<ProbeItem>(100, 40), 210, 20));  // right edge 260
    EXPECT_FALSE(dropAt(*bench, person(), 0, 20));

    auto other = place<BigChair2>("ui.aiji.BigChair2", 300, 800);
    // The same drop that the first bench accepts, so the refusal comes from this bench and not
    // from the place.
    EXPECT_FALSE(dropAt(*other, std::make_shared<ProbeItem>(100, 40), 0, 20));
    EXPECT_FALSE(dropAt(*other, person(), 0, 20));
}

TEST_F(EgyptFurnitureTest, TheStatueFadesWithTheNightAndATapOpensTheExplorer) {
    auto statue = place<DiaoXiangEyes>("ui.aiji.DiaoXiangEyes", 900, 500);
    auto day = statue->getChildByName("dayView");
    auto night = statue->getChildByName("nightView");
    ASSERT_TRUE(day && night);
    EXPECT_EQ(day->alpha(), 1);
    EXPECT_EQ(night->alpha(), 0);
    auto& flag = core::DayNightListener::getInstance();
    flag.change();
    // 160 ms into a fade that is over within 800 ms, so both pictures are partly visible.
    frames(4, 40);  // part of the way
    const double mid = night->alpha();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    flag.change();  // back to day from where the fade is
    frame(40);
    // The reversed fade has to start from the present values. If it began at full night, the night
    // picture would be brighter after one tick than it was at the turn.
    EXPECT_LT(night->alpha(), mid);
    EXPECT_GT(day->alpha(), 1 - mid);
    frames(20, 40);
    EXPECT_EQ(day->alpha(), 1);
    EXPECT_EQ(night->alpha(), 0);
    flag.change();
    frames(20, 40);
    EXPECT_EQ(day->alpha(), 0);
    EXPECT_EQ(night->alpha(), 1);

    // The explorer loads its content through the package root, which all tests share, so the old
    // value is kept and put back at the end.
    const std::string savedRoot = rt::Packages::root();
    rt::Packages::setRoot(ASSETS_DIR);
    auto explorer = ui::ExplorerWrapper::getInstance();
    stage.addChild(explorer);
    frames(2);
    ASSERT_TRUE(explorer->game());
    // The explorer is on the stage but still hidden, so its showing afterwards is the work of the
    // tap. It is night at this point, with the statue's fade finished.
    EXPECT_FALSE(explorer->visible());
    tap(*statue, {0, 0});
    EXPECT_TRUE(explorer->visible());
    rt::Packages::setRoot(savedRoot);
}

TEST_F(EgyptFurnitureTest, ATapMakesARandomFishJumpOnceAndSplash) {
    // A fixed seed makes the draws repeatable, so whether twelve jumps show all three kinds does
    // not vary from run to run.
    rt::Random::seed(1);
    auto fish = place<Fish>("ui.aiji.Fish", 600, 900);
    EXPECT_FALSE(fish->isJumping());
    std::set<int> kinds;
    for (int jump = 0; jump < 12; ++jump) {
        // Counted afresh before each jump, so that the check at the end of the round means one
        // splash for this jump, however many came before.
        const int splashes = plays("FX_FISH_IN_WATER");
        tap(*fish, {0, 0});
        ASSERT_TRUE(fish->isJumping());
        auto one = std::dynamic_pointer_cast<rt::MovieClip>(fish->getChildByName("fish"));
        ASSERT_TRUE(one);
        kinds.insert(one->currentFrame());
        // A storm of taps during the jump changes nothing.
        for (int i = 0; i < 3; ++i) tap(*fish, {0, 0});
        // The same object means that the extra taps neither restarted the jump nor swapped the
        // fish for another kind.
        EXPECT_EQ(one.get(), fish->getChildByName("fish").get());
        // Two ticks more than the whole timeline, so the jump is over regardless of the ticks the
        // extra taps have used up.
        frames(fish->totalFrames() + 2, 40);
        EXPECT_FALSE(fish->isJumping());
        EXPECT_EQ(plays("FX_FISH_IN_WATER"), splashes + 1);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
}

}  // namespace

namespace {

using namespace ui::aiji;
using testbed::ProbeItem;

class EgyptMarketTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.HatSets"); }
    template <class T>
    std::shared_ptr<T> place(const std::string& cls, double x = 1000, double y = 600) {
        return placeClass<T>(cls, x, y);
    }
    // A hat of that number with the centre of its valid rectangle at a point of the target.
    template <class Target>
    std::shared_ptr<ui::base::Hat> hatAt(Target& target, int n, double cx, double cy) {
        // An unknown class gives null instead of a failure here, so callers assert on the result
        // before using it.
        auto hat = std::dynamic_pointer_cast<ui::base::Hat>(rt::ClassRegistry::tryCreate(HatSets::hatClass(n)));
        if (!hat) return nullptr;
        // The hat must be in the scene before it is measured, because its rectangle is converted
        // into the target's coordinates through their common ancestors.
        scene->addChild(hat);
        rt::Rect r = hat->getValidRect(&target);
        rt::Point p = scene->globalToLocal(target.localToGlobal({cx - (r.x + r.width / 2), cy - (r.y + r.height / 2)}));
        rt::Point o = scene->globalToLocal(target.localToGlobal({0, 0}));
        // The shift is known in the target's coordinates. Converting both the shift and the origin
        // and taking the difference leaves out the target's own position: at x 1000 and unscaled,
        // a shift of 929 gives 1929 - 1000 = 929.
        hat->setPosition(hat->x() + p.x - o.x, hat->y() + p.y - o.y);
        return hat;
    }
    bool drop(ui::base::DropContainer& target, ui::base::InteractiveObj& item) {
        vo::TouchedPointItem record(&item);
        // A drop counts only when the search ends at the target itself, not at something nested in
        // it. On refusal the item is left untouched.
        if (target.findHandler(record) != &target) return false;
        target.handleDrop(record);
        return true;
    }
};

TEST_F(EgyptMarketTest, EveryHatNumberHangsOnAPegAndComesBack) {
    auto stand = place<HatSets>("ui.aiji.HatSets");
    EXPECT_EQ(stand->shownHat(0), 5);
    EXPECT_EQ(stand->shownHat(1), 4);
    EXPECT_EQ(stand->shownHat(2), 3);
    // Every peg draws every hat number and the empty frame.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stand->hatClip(i)->totalFrames(), 22) << i;
    for (int n = 1; n <= 21; ++n) {
        auto hat = hatAt(*stand, n, 0, -90);
        ASSERT_TRUE(hat) << n;
        // This drop meets a full peg in every round: first it holds hat 4, later the hat hung back
        // at the end of the round before.
        ASSERT_TRUE(drop(*stand, *hat)) << n;
        EXPECT_EQ(stand->shownHat(1), n);
        // The peg draws the hat by its number, so the dropped object leaves the display. What the
        // press hands out is made from that number.
        EXPECT_FALSE(hat->parent());
        // Pressing the peg hands out a new hat of that number, its drag under way.
        probe.seen.clear();
        const int clicks = plays("FX_CLICK");
        auto peg = stand->getChildByName("c2");
        rt::Point at = peg->localToGlobal({0, -60});
        press(kMouse, at.x, at.y);
        // The peg is emptied by the press itself, with no frame in between, so one hat cannot be
        // handed out twice.
        EXPECT_EQ(stand->shownHat(1), 0) << n;
        ASSERT_FALSE(probe.seen.empty()) << n;
        EXPECT_EQ(probe.seen.back().type, events::DragEvent::DRAG_START);
        auto given = dynamic_cast<ui::base::Hat*>(probe.seen.back().record->view.get());
        ASSERT_TRUE(given) << n;
        EXPECT_EQ(given->hatId(), n);
        EXPECT_EQ(plays("FX_CLICK"), clicks + 1);
        release(kMouse, at.x, at.y);
        // Hung back: the peg holds it again.
        auto back = std::dynamic_pointer_cast<ui::base::Hat>(given->keepAlive());
        ASSERT_TRUE(drop(*stand, *back));
        EXPECT_EQ(stand->shownHat(1), n);
    }
    // An empty peg hands out nothing.
    auto peg = stand->getChildByName("c2");
    rt::Point at = peg->localToGlobal({0, -60});
    // This first press takes out hat 21, left from the last round. Only the second press, after
    // the probe is cleared, meets an empty peg.
    press(kMouse, at.x, at.y);
    release(kMouse, at.x, at.y);
    probe.seen.clear();
    press(kMouse, at.x, at.y);
    EXPECT_TRUE(probe.seen.empty());
    release(kMouse, at.x, at.y);
}

TEST_F(EgyptMarketTest, AHatGoesToTheNearestPegAndAFullPegDropsItsHat) {
    auto stand = place<HatSets>("ui.aiji.HatSets");
    // -71 lies midway between the first two pegs, and the lower index wins. One unit further
    // right, at -70, the second peg is nearer.
    auto tie = hatAt(*stand, 6, -71, -90);
    ASSERT_TRUE(drop(*stand, *tie));
    EXPECT_EQ(stand->shownHat(0), 6);  // a tie between c1 and c2: c1
    probe.seen.clear();
    auto right = hatAt(*stand, 7, -70, -90);
    ASSERT_TRUE(drop(*stand, *right));
    EXPECT_EQ(stand->shownHat(1), 7);
    // c2's hat 4 is handed back where it hung, into the drop search without the stand.
    frames(3, 40);
    ASSERT_FALSE(probe.seen.empty());
    EXPECT_EQ(probe.seen.back().type, events::DragEvent::DRAG_DROP);
    auto old = dynamic_cast<ui::base::Hat*>(probe.seen.back().record->view.get());
    ASSERT_TRUE(old);
    EXPECT_EQ(old->hatId(), 4);
    EXPECT_EQ(probe.seen.back().lastHandler, static_cast<ui::base::IDropHandler*>(stand.get()));
    // Outside the pegs' reach, and items that are no hats, are refused.
    EXPECT_FALSE(drop(*stand, *hatAt(*stand, 8, 0, 60)));
    auto box = std::make_shared<ProbeItem>(60, 60);
    scene->addChild(box);
    // The box is 60 high and its origin is at its bottom centre, so its centre lies at (0, -90) of
    // the stand, where a hat is accepted. The refusal is therefore due to its type.
    box->setPosition(1000, 600 - 60);
    EXPECT_FALSE(drop(*stand, *box));
}

TEST_F(EgyptMarketTest, TheTentHandsOutAndTakesBackClothes) {
    auto tent = place<ZhangPeng>("ui.aiji.ZhangPeng", 1000, 500);
    EXPECT_EQ(tent->shownCloth(0), 5);
    EXPECT_EQ(tent->shownCloth(1), 4);
    EXPECT_EQ(tent->shownCloth(2), 3);
    auto probeCloth = rt::ClassRegistry::createAs<ui::base::Cloth>("ui.base.Cloth");
    // The number of clothes is read from the cloth's own art. A peg needs one frame more than
    // that, for being empty.
    const int clothes = probeCloth->expanded()->totalFrames();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tent->peg(i)->totalFrames(), clothes + 1) << i;

    for (int n = 1; n <= clothes; ++n) {
        // A press on c1 hands out its cloth with no sound.
        probe.seen.clear();
        // Cloth 5 in the first round, afterwards the cloth hung at the end of the previous round.
        const int shown = tent->shownCloth(0);
        // Measured again each round because the outline changes with the cloth shown. The press
        // goes to a point 70 percent down, in the middle across.
        rt::Rect b = tent->peg(0)->getBounds(&stage);
        rt::Point at{b.x + b.width / 2, b.y + b.height * 0.7};
        // The total of all sounds is compared, so a sound of any name at the press would be
        // noticed.
        const size_t sounds = audio->plays().size();
        press(kMouse, at.x, at.y);
        ASSERT_FALSE(probe.seen.empty()) << n << " at " << at.x << "," << at.y;
        EXPECT_EQ(audio->plays().size(), sounds);
        auto given = std::dynamic_pointer_cast<ui::base::Cloth>(probe.seen.back().record->view.lock());
        ASSERT_TRUE(given);
        EXPECT_EQ(given->clothId(), shown);
        EXPECT_EQ(tent->shownCloth(0), 0);
        release(kMouse, at.x, at.y);
        tent->removeChild(given.get());  // carried off by the finger
        // A cloth of number n hung with its centre at -93.5 (a tie): c1 takes it.
        auto cloth = rt::ClassRegistry::createAs<ui::base::Cloth>("ui.base.Cloth");
        cloth->selectFrame(n);
        cloth->doAction(vo::ItemAction(vo::ItemAction::RELEASED));
        scene->addChild(cloth);
        rt::Rect r = cloth->getValidRect(tent.get());
        rt::Point want = scene->globalToLocal(tent->localToGlobal({-93.5, 108}));
        rt::Point now = scene->globalToLocal(tent->localToGlobal({r.x + r.width / 2, r.y + r.height / 2}));
        // Moves the cloth by the difference between where its rectangle's centre is and where it
        // should be, both in scene coordinates, so the place of its origin within the art does not
        // matter.
        cloth->setPosition(cloth->x() + want.x - now.x, cloth->y() + want.y - now.y);
        ASSERT_TRUE(drop(*tent, *cloth)) << n;
        EXPECT_EQ(tent->shownCloth(0), n);
        EXPECT_FALSE(cloth->parent());
    }
    // A number the pegs cannot show is refused, the cloth left where it is.
    auto odd = rt::ClassRegistry::createAs<ui::base::Cloth>("ui.base.Cloth");
    // One past the last cloth. The pegs do have a frame of that number in their count, so a plain
    // check against their frame total would let it through.
    odd->selectFrame(clothes + 1);
    scene->addChild(odd);
    rt::Point want = scene->globalToLocal(tent->localToGlobal({0, 108}));
    odd->setPosition(want.x, want.y);
    EXPECT_FALSE(drop(*tent, *odd));
    EXPECT_EQ(odd->parent(), scene.get());
}

TEST_F(EgyptMarketTest, APegRefusesAPieceOfTheOtherKind) {
    auto stand = place<HatSets>("ui.aiji.HatSets", 500, 600);
    auto tent = place<ZhangPeng>("ui.aiji.ZhangPeng", 1300, 500);
    auto cloth = rt::ClassRegistry::createAs<ui::base::Cloth>("ui.base.Cloth");
    cloth->selectFrame(2);
    scene->addChild(cloth);
    rt::Point over = scene->globalToLocal(stand->localToGlobal({0, -90}));
    cloth->setPosition(over.x, over.y);
    // (0, -90) is where the stand takes hats and (0, 108) where the tent takes clothes, so both
    // refusals rest on the kind of piece alone.
    EXPECT_FALSE(drop(*stand, *cloth));
    auto hat = hatAt(*tent, 6, 0, 108);
    ASSERT_TRUE(hat);
    EXPECT_FALSE(drop(*tent, *hat));
    EXPECT_EQ(hat->parent(), scene.get());
    EXPECT_EQ(cloth->parent(), scene.get());
    // A refused drop must not disturb what hangs there: both middle pegs still show their first
    // piece, number 4.
    EXPECT_EQ(stand->shownHat(1), 4);
    EXPECT_EQ(tent->shownCloth(1), 4);
}

TEST_F(EgyptMarketTest, TheStallKeepsItsKeeperAndPoursJuiceIntoCupsAtRandomSpots) {
    rt::Random::seed(1);
    auto stall = place<FruitShop>("ui.aiji.FruitShop");
    // The keeper is fetched from the shared panel by number, so this is the very doll the stall
    // has placed and not a copy.
    auto keeper = ui::base::PersonPanel::getInstance()->getPerson(FruitShop::RESIDENT);
    EXPECT_EQ(keeper->parent(), stall->personLayer.get());
    EXPECT_EQ(keeper->x(), 82);
    EXPECT_EQ(keeper->y(), 144);
    EXPECT_EQ(stall->container->numChildren(), 4);  // three mangoes and a cup
    // Finds the child that was not there before, whatever its position in the layer, and returns
    // null when nothing was added. The set must therefore hold all earlier children before each
    // pour.
    auto newest = [](rt::Container& layer, const std::set<rt::DisplayObject*>& before) -> rt::DisplayObject* {
        for (int i = 0; i < layer.numChildren(); ++i)
            if (!before.count(layer.getChildAt(i).get())) return layer.getChildAt(i).get();
        return nullptr;
    };
    std::set<rt::DisplayObject*> seen;
    for (int i = 0; i < stall->container->numChildren(); ++i) seen.insert(stall->container->getChildAt(i).get());
    for (int i = 0; i < 200; ++i) {
        // The juice number runs from 1 to 6 and starts over: pour 0 gives 1, pour 5 gives 6, pour
        // 6 gives 1 again.
        stall->dispatchEvent(events::ExEvent("JUICE_READY", 1 + i % 6, true));
        ASSERT_EQ(stall->container->numChildren(), static_cast<int>(seen.size()) + 1);
        auto* cup = dynamic_cast<ui::supermarket::Cup*>(newest(*stall->container, seen));
        ASSERT_TRUE(cup);
        seen.insert(cup);
        // The place is -129 plus 400 times a random number from 0 up to but not including 1, hence
        // the closed lower and open upper limit.
        EXPECT_GE(cup->x(), -129);
        EXPECT_LT(cup->x(), 271);
    }
    // The heights are checked only after 2.4 s, when the cups have come to rest. The loop starts
    // at 4 to pass over the goods the stall began with.
    frames(60, 40);
    for (int i = 4; i < stall->container->numChildren(); ++i) {
        auto cup = stall->container->getChildAt(i);
        EXPECT_GE(cup->y(), 57);
        EXPECT_LT(cup->y(), 147);
    }
    // The same seed pours the same first cup.
    rt::Random::seed(1);
    // Draws the first number of the seed, then seeds again so that the stall gets the same one.
    // This also requires that building the stall draws no number before the pour.
    const double r1 = rt::random01();
    rt::Random::seed(1);
    auto again = place<FruitShop>("ui.aiji.FruitShop");
    std::set<rt::DisplayObject*> goods;
    for (int i = 0; i < again->container->numChildren(); ++i) goods.insert(again->container->getChildAt(i).get());
    again->dispatchEvent(events::ExEvent("JUICE_READY", 3, true));
    auto* first = newest(*again->container, goods);
    ASSERT_TRUE(first);
    // A draw of 0.5, for instance, would put the cup at -129 + 200 = 71.
    EXPECT_NEAR(first->x(), -129 + 400 * r1, 1e-9);
}

TEST_F(EgyptMarketTest, CounterAndStallTopsHoldWhatIsPutOnThem) {
    auto counter = place<FrontDesk>("ui.aiji.FrontDesk", 600, 800);
    EXPECT_EQ(counter->container->numChildren(), 4);
    // A foot at 40 is too far forward and is brought back to 26, while one at 0 is already on the
    // top and stays.
    for (auto [foot, end] : {std::pair{40.0, 26.0}, std::pair{0.0, 0.0}}) {
        auto item = std::make_shared<ProbeItem>(60, 40);
        ASSERT_TRUE(dropAt(*counter, item, 0, foot)) << foot;
        frames(40, 40);
        EXPECT_NEAR(item->getValidRect(counter->container.get()).bottom(), end, 1e-6) << foot;
    }
    auto doll = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    EXPECT_FALSE(dropAt(*counter, doll, 0, 20));

    auto stall = place<FruitShop>("ui.aiji.FruitShop", 1300, 400);
    stall->personLayer->removeChildren();  // the keeper would take the items into a hand
    struct Case {
        double right, bottom, end;
    };
    // The resting height depends on the side. With its right edge at -200 an item dropped at 150
    // goes down to 194, while at 100 the feet 100 and 230 are brought to 111 and 220.
    for (const Case& c : {Case{-200, 150, 194}, Case{100, 100, 111}, Case{100, 230, 220}}) {
        auto item = std::make_shared<ProbeItem>(60, 40);
        // The table gives right edges but the drop takes a centre. The item is 60 wide, so -200
        // becomes -230.
        ASSERT_TRUE(dropAt(*stall, item, c.right - 30, c.bottom)) << c.right << "," << c.bottom;
        frames(40, 40);
        EXPECT_NEAR(item->getValidRect(stall->container.get()).bottom(), c.end, 1e-6) << c.right << "," << c.bottom;
    }
}

}  // namespace

namespace {

using namespace ui::aiji;
using testbed::ProbeItem;

class EgyptCamelTest : public testbed::SoundItemFixture {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.LuoTuo"); }
    EgyptCamelTest() {
        camel = rt::ClassRegistry::createAs<LuoTuo>("ui.aiji.LuoTuo");
        camel->setPosition(900, 500);
        scene->addChild(camel);
    }
    // Dolls come from the panel by number because the camel treats one of them differently.
    std::shared_ptr<ui::base::Person> doll(int n) { return ui::base::PersonPanel::getInstance()->getPerson(n); }
    void tapCamel() {
        // Lies to the left of the rider zone, which begins near x -71, so the tap meets the
        // camel's body and not a seated doll.
        rt::Point p = camel->localToGlobal({-150, 100});
        press(kMouse, p.x, p.y);
        frame(20);
        release(kMouse, p.x, p.y);
        frame(20);
    }
    void settle() { frames(30, 40); }
    std::shared_ptr<LuoTuo> camel;
};

TEST_F(EgyptCamelTest, TheRiderZoneStandingAndKnelt) {
    struct Case {
        double x, y;
        bool standing, knelt;
    };
    // Across, the zone runs from about -71 to somewhere between 128 and 140. Kneeling moves it
    // down: a height of 0 or 100 is taken only when standing, 200 only when knelt.
    for (const Case& c : {Case{29, 0, true, false}, Case{29, 200, false, true}, Case{140, 0, false, false},
                          Case{-70, 0, true, false}, Case{-72, 0, false, false}, Case{128, 100, true, false}, Case{29, -70, false, false},
                          Case{29, 310, false, false}}) {
        auto p = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
        scene->addChild(p);
        rt::Point at = scene->globalToLocal(camel->localToGlobal({c.x, c.y}));
        p->setPosition(at.x, at.y);
        vo::TouchedPointItem record(p.get());
        // The search is asked but nothing is dropped, so the camel stays empty and one doll can be
        // tried in both postures.
        EXPECT_EQ(camel->findHandler(record) == camel.get(), c.standing) << c.x << "," << c.y;
        // Sets the posture directly, without a tap, so no stepping has to be waited for. The stand
        // frame is restored below for the next case.
        camel->gotoAndStop(LuoTuo::FRAME_KNEEL);
        EXPECT_EQ(camel->findHandler(record) == camel.get(), c.knelt) << c.x << "," << c.y << " knelt";
        camel->gotoAndStop(LuoTuo::FRAME_STAND);
        scene->removeChild(p.get());
    }
    // Nothing but persons.
    auto box = std::make_shared<ProbeItem>(60, 60);
    EXPECT_FALSE(dropAt(*camel, box, 29, 0));
}

TEST_F(EgyptCamelTest, KneelsAndStandsUpStepByStepWithItsRiderInTheSaddle) {
    auto rider = doll(3);
    ASSERT_TRUE(dropAt(*camel, rider, 29, 0));
    settle();
    ASSERT_TRUE(dynamic_cast<LuoTuoContainer*>(rider->parent()));
    EXPECT_NEAR(rider->x(), 8, 1e-6);
    EXPECT_NEAR(rider->y(), 180, 1e-6);
    // The rider is kept for all saddles together, because each posture has a saddle object of its
    // own and the doll has to pass from one to the next.
    EXPECT_EQ(LuoTuoContainer::rider(), rider.get());

    tapCamel();
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_KNEEL);
    EXPECT_EQ(plays("FX_LUO_TUO_DOWN"), 1);
    ASSERT_TRUE(camel->animation());
    const int steps = camel->animation()->totalFrames();
    frames(steps + 2, 40);
    EXPECT_FALSE(camel->animation());  // at rest, knelt
    // The parent is read again because the change of posture has replaced the saddle. The rider
    // must have been moved into the new one, at the same seat.
    auto* saddle = dynamic_cast<LuoTuoContainer*>(rider->parent());
    ASSERT_TRUE(saddle);
    EXPECT_EQ(saddle, LuoTuoContainer::instance());
    EXPECT_EQ(saddle->parent()->parent(), camel.get());  // the knelt frame's saddle
    EXPECT_NEAR(rider->x(), 8, 1e-6);

    tapCamel();
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_STAND_UP);
    EXPECT_EQ(plays("FX_LUO_TUO_UP"), 1);
    // Three ticks leave the standing up unfinished, so the next tap comes in the middle of it. It
    // must not be ignored, nor lose the rider.
    frames(3, 40);
    tapCamel();  // a tap during the stepping switches at once
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_KNEEL);
    EXPECT_EQ(camel->animation()->currentFrame(), 2);  // from its first frame, one tick ago
    EXPECT_TRUE(dynamic_cast<LuoTuoContainer*>(rider->parent()));
}

TEST_F(EgyptCamelTest, DollElevenMakesItSpitUntilPulledOffOrReplaced) {
    auto eleven = doll(LuoTuo::SPITTER);
    ASSERT_TRUE(dropAt(*camel, eleven, 29, 0));
    // Checked without any frame passing: the spitting starts with the drop and does not wait until
    // the doll has reached the seat.
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_SPIT);
    EXPECT_EQ(eleven->status(), ui::base::Person::SAD);
    EXPECT_EQ(plays("FX_LUO_TUO_TU_KOU_SHUI"), 1);
    frames(20, 40);
    tapCamel();  // nothing while it spits
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_SPIT);
    EXPECT_EQ(plays("FX_LUO_TUO_DOWN"), 0);

    // Another doll replaces the spitter, who is released into the drop search.
    probe.seen.clear();
    auto other = doll(4);
    // A drop is still accepted while the camel spits, unlike a tap, and seating another doll ends
    // the spitting at once.
    ASSERT_TRUE(dropAt(*camel, other, 29, 0));
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_STAND);
    EXPECT_EQ(LuoTuoContainer::rider(), other.get());
    ASSERT_FALSE(probe.seen.empty());
    EXPECT_EQ(probe.seen.back().type, events::DragEvent::DRAG_DROP);
    EXPECT_EQ(probe.seen.back().record->view.get(), eleven.get());
    EXPECT_EQ(probe.seen.back().lastHandler, static_cast<ui::base::IDropHandler*>(camel.get()));

    // Spitting again, then the spitter pulled off: back to standing, no tap on the camel.
    settle();
    ASSERT_TRUE(dropAt(*camel, eleven, 29, 0));
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_SPIT);
    settle();
    probe.seen.clear();
    rt::Point at = eleven->localToGlobal({0, -100});
    press(kMouse, at.x, at.y);
    // The drag starts at the press itself. By the time it is announced the camel must already
    // stand and have no rider, which is why no frame passes before these checks.
    ASSERT_FALSE(probe.seen.empty());
    EXPECT_EQ(probe.seen.back().type, events::DragEvent::DRAG_START);
    EXPECT_EQ(probe.seen.back().record->view.get(), eleven.get());
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_STAND);
    EXPECT_FALSE(LuoTuoContainer::rider());
    frame(20);
    release(kMouse, at.x, at.y);
    frame(20);
    EXPECT_EQ(camel->currentFrame(), LuoTuo::FRAME_STAND);  // the press was no tap on the camel
}

TEST_F(EgyptCamelTest, ARiderTakenAwayByOtherMeansIsForgotten) {
    auto rider = doll(5);
    ASSERT_TRUE(dropAt(*camel, rider, 29, 0));
    settle();
    // A scene change's snapshot (or a door) takes the doll out of the saddle.
    auto elsewhere = std::make_shared<rt::Sprite>();
    scene->addChild(elsewhere);
    // Adding the doll to another parent takes it out of the saddle without any drag, so the camel
    // gets no message through the drop handling. The rider must be given up all the same.
    elsewhere->addChild(rider);
    EXPECT_FALSE(LuoTuoContainer::rider());
    // The next saddle put on screen does not pull it back.
    tapCamel();
    frames(20, 40);
    EXPECT_EQ(rider->parent(), elsewhere.get());
    // A new rider sits down without pushing anyone.
    probe.seen.clear();
    // The tap left the camel kneeling, and (29, 0) is inside the rider zone only when it stands.
    camel->gotoAndStop(LuoTuo::FRAME_STAND);
    auto next = doll(6);
    ASSERT_TRUE(dropAt(*camel, next, 29, 0));
    // Had the old rider still been on record, this drop would have pushed it out and sent a
    // DRAG_DROP for it.
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_DROP), 0u);
    EXPECT_EQ(rider->parent(), elsewhere.get());
    EXPECT_EQ(LuoTuoContainer::rider(), next.get());
}

// Checks the table alone, without a stage or loaded content, so a changed row shows up here apart
// from any trouble in building it.
TEST(EgyptRowsTest, ThirtyFiveRowsTwentyOneStaticNineTop) {
    const auto& rows = vo::AiJiItems::ITEMS;
    ASSERT_EQ(rows.size(), 35u);
    int statics = 0, tops = 0, both = 0;
    std::set<std::string> named;
    for (const auto& r : rows) {
        statics += r.isStatic;
        tops += r.isTop;
        both += r.isStatic && r.isTop;
        if (!r.n.empty()) named.insert(r.n);
    }
    EXPECT_EQ(statics, 21);
    EXPECT_EQ(tops, 9);
    // No row is both static and top, so the counts add up without overlap: 35 - 21 - 9 leaves 5
    // rows that are neither.
    EXPECT_EQ(both, 0);
    EXPECT_EQ(named, (std::set<std::string>{"lamp1", "lamp2", "fishAni"}));
    // Indexes count from 0, so this is the 22nd row. Moving a row or inserting one ahead of it
    // breaks these checks even if the totals still agree.
    EXPECT_EQ(rows.at(21).c, "ui.aiji.LuoTuo");
    EXPECT_EQ(rows.at(21).x, 1144.7);
    EXPECT_EQ(rows.at(33).c, "ui.aiji.FrontDesk");
    EXPECT_TRUE(rows.at(33).isTop);
}

}  // namespace
