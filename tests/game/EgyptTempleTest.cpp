// Egypt's temple: the puzzles that take their pieces mid-drag, the stars and
// the great sceptre, the reveal of the throne, the fountain and waterfall
// switched together, and the floor and throne as drop targets.
#include <gtest/gtest.h>

#include "../support/game/GameContent.h"
#include "../support/game/SoundItemFixture.h"
#include "AJPuBuShowAnim.h"
#include "events/ExEvent.h"
#include "rt/registry/ClassRegistry.h"
#include "ui/Store.h"
#include "ui/aiji/BaoZuo.h"
#include "ui/aiji/BigChair1.h"
#include "ui/aiji/DiBan.h"
#include "ui/aiji/EggAni.h"
#include "ui/aiji/HandSceptre.h"
#include "ui/aiji/PenQuan.h"
#include "ui/aiji/PuBu.h"
#include "ui/aiji/PuzzleBlock.h"
#include "ui/aiji/PuzzleGame.h"
#include "ui/aiji/QuanZhang.h"
#include "ui/base/Person.h"
#include "ui/base/PersonPanel.h"
#include "vo/Constant.h"
#include "vo/GameData.h"
#include "vo/ItemAction.h"

namespace {

using namespace ui::aiji;

// Shared ground for the temple tests: pieces, sceptre and furniture are placed in one scene, then
// driven by DRAG_MOVE actions or simulated presses. Effects are read back as counts of sounds,
// smoke events and trace lines, so a test expects running totals, not what the last step alone
// added.
class EgyptTempleTest : public testbed::SoundItemFixture {
protected:
    // Runs once, before the first fixture of the suite is constructed, so the loaded content is
    // shared by the tests and not reloaded for each.
    static void SetUpTestSuite() { testbed::loadGameContent("ui.aiji.PuzzleGame1"); }
    EgyptTempleTest() {
        scene->listen(
            "ShowSmoke", [this](rt::Event&) { ++smokes; }, scene.get());
    }
    // The boat state is static and would leak into the next test. Resetting it here also covers a
    // test that an ASSERT ends early, and drops raw person pointers whose owners were locals of
    // the test body.
    ~EgyptTempleTest() override {
        vo::GameData::isBoat = false;
        vo::GameData::boatPersons.clear();
    }
    template <class T>
    std::shared_ptr<T> place(const std::string& cls, double x = 0, double y = 0) {
        return placeClass<T>(cls, x, y);
    }
    // The piece's origin put at a point of the puzzle, told its drag moved.
    static void dragTo(PuzzleBlock& piece, rt::DisplayObject& puzzle, rt::Point at) {
        // A position is relative to the parent, so the puzzle's point goes through global space
        // into the space of the piece's parent. The piece must therefore still have a parent: one
        // that a puzzle has taken can't be dragged again this way.
        rt::Point p = piece.parent()->globalToLocal(puzzle.localToGlobal(at));
        piece.setPosition(p.x, p.y);
        // The move action alone is sent, with no DRAG_STOP, so whatever the puzzle does here it
        // does while the drag is still going on.
        piece.doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    }
    // Gives the slot's origin in the puzzle's own coordinates, the space dragTo expects. It works
    // for a slot that is still invisible, but n must name an existing child, as the result is not
    // checked for null.
    static rt::Point slot(rt::Container& puzzle, int n) {
        auto s = puzzle.getChildByName("b" + std::to_string(n));
        return {s->x(), s->y()};
    }
    // Solves a puzzle piece by piece at its slots.
    void solve(PuzzleGame& puzzle, const std::string& pieces) {
        // The argument is a class name without its last digit: "ui.aiji.PuzzleBlock1" gives
        // PuzzleBlock11, 12 and 13 for slots b1, b2 and b3. No frames run in between, so the
        // caller has to let the completion animation play.
        for (int n = 1; n <= 3; ++n) {
            auto piece = place<PuzzleBlock>(pieces + std::to_string(n), 100, 900);
            dragTo(*piece, puzzle, slot(puzzle, n));
        }
    }
    void tap(rt::DisplayObject& view) {
        // The middle is taken once, before the press, so the release lands on the same stage point
        // even if the press changes the object's size.
        rt::Rect b = view.getBounds(&stage);
        press(kMouse, b.x + b.width / 2, b.y + b.height / 2);
        frame(20);
        release(kMouse, b.x + b.width / 2, b.y + b.height / 2);
        frame(20);
    }
    int smokes = 0;
};

TEST_F(EgyptTempleTest, APieceSnapsInWithinReachOfItsSlotMidDrag) {
    auto puzzle = place<PuzzleGame1>("ui.aiji.PuzzleGame1", 900, 400);
    auto piece = place<PuzzleBlock>("ui.aiji.PuzzleBlock11", 100, 900);
    EXPECT_DOUBLE_EQ(piece->selectedScale, 238.0 / 147.0);
    EXPECT_EQ(piece->type, vo::Constant::TYPE_PUZZLE1);
    const rt::Point b1 = slot(*puzzle, 1);
    EXPECT_FALSE(puzzle->getChildByName("b1")->visible());
    // The reach is tested on both axes and excludes its limit: 100 away in x or in y is refused,
    // while 99 in x is accepted below.
    dragTo(*piece, *puzzle, {b1.x + 100, b1.y});
    dragTo(*piece, *puzzle, {b1.x, b1.y + 100});
    EXPECT_EQ(piece->parent(), scene.get());
    EXPECT_EQ(puzzle->fitted(), 0);
    dragTo(*piece, *puzzle, {b1.x + 99, b1.y});
    // A fitted piece leaves the display and the puzzle's own slot art appears in its place. The
    // test's shared pointer keeps the piece alive for this check.
    EXPECT_FALSE(piece->parent());
    EXPECT_TRUE(puzzle->getChildByName("b1")->visible());
    EXPECT_EQ(puzzle->fitted(), 1);
    EXPECT_EQ(smokes, 1);
    EXPECT_EQ(plays("FX_PUZZLE_RIGHT"), 1);
    EXPECT_EQ(plays("FX_PUZZLE_WRONG"), 0);  // taken without a drop
}

TEST_F(EgyptTempleTest, WrongPiecesTapsAndReleasesSoundWrongAndFitNothing) {
    auto rabbit = place<PuzzleGame1>("ui.aiji.PuzzleGame1", 500, 400);
    auto dog = place<PuzzleGame2>("ui.aiji.PuzzleGame2", 1400, 400);
    auto piece = place<PuzzleBlock>("ui.aiji.PuzzleBlock11", 100, 900);
    // The piece stays in the scene after a refused move, so the same one can be tried at both
    // puzzles in turn.
    dragTo(*piece, *dog, slot(*dog, 1));      // a rabbit piece over the dog's slot
    dragTo(*piece, *rabbit, slot(*rabbit, 2));  // and over the rabbit's wrong slot
    EXPECT_EQ(piece->parent(), scene.get());
    EXPECT_EQ(rabbit->fitted() + dog->fitted(), 0);
    // Moving over wrong slots makes no sound. The end of the drag adds the first wrong sound and
    // the tap below adds the second.
    piece->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));
    EXPECT_EQ(plays("FX_PUZZLE_WRONG"), 1);
    tap(*piece);
    EXPECT_EQ(plays("FX_PUZZLE_WRONG"), 2);
}

TEST_F(EgyptTempleTest, APuzzleOffTheDisplayIgnoresItsPieces) {
    auto puzzle = rt::ClassRegistry::createAs<PuzzleGame1>("ui.aiji.PuzzleGame1");
    auto piece = place<PuzzleBlock>("ui.aiji.PuzzleBlock11", 100, 900);
    // The coordinates still convert for a puzzle without a parent, so the piece really is at its
    // slot; being off the display is what makes the puzzle ignore it.
    dragTo(*piece, *puzzle, slot(*puzzle, 1));
    EXPECT_EQ(puzzle->fitted(), 0);
    EXPECT_EQ(piece->parent(), scene.get());
}

TEST_F(EgyptTempleTest, TheThirdPieceSolvesThePuzzleAndItsStarWakesTheSceptreWithTheOther) {
    // The sceptre is placed before any puzzle is solved, so that it is there as the current
    // instance when the first star arrives.
    auto sceptre = place<QuanZhang>("ui.aiji.QuanZhang", 960, 900);
    ASSERT_EQ(QuanZhang::instance(), sceptre.get());
    auto rabbit = place<PuzzleGame1>("ui.aiji.PuzzleGame1", 500, 400);
    auto dog = place<PuzzleGame2>("ui.aiji.PuzzleGame2", 1400, 400);
    solve(*rabbit, "ui.aiji.PuzzleBlock1");
    EXPECT_TRUE(rabbit->isSolved());
    EXPECT_EQ(rabbit->currentFrame(), 2);
    EXPECT_EQ(smokes, 2);  // not for the third
    // Pieces one and two each give smoke and the right sound; the third gives the completion sound
    // instead, hence 2, 2 and 1.
    EXPECT_EQ(plays("FX_PUZZLE_RIGHT"), 2);
    EXPECT_EQ(plays("FX_PUZZLE_COMPLETE"), 1);
    EXPECT_TRUE(traced("[LOG]埃及兔子拼图完成"));
    EXPECT_EQ(plays("FX_PUZZLE_MAGIC"), 0);  // the star waits for the completion animation
    // 50 frames of 40 cover both the completion animation and the star's arrival at the sceptre.
    frames(50, 40);
    EXPECT_EQ(plays("FX_PUZZLE_MAGIC"), 1);
    EXPECT_TRUE(sceptre->getChildByName("leftStars")->visible());
    EXPECT_EQ(sceptre->stars(), 1);
    tap(*sceptre);  // one star: taps do nothing
    EXPECT_EQ(sceptre->currentFrame(), QuanZhang::FRAME_DORMANT);

    solve(*dog, "ui.aiji.PuzzleBlock2");
    EXPECT_TRUE(traced("[LOG]埃及狗拼图完成"));
    frames(50, 40);
    EXPECT_EQ(sceptre->stars(), 2);
    // The second star wakes the sceptre, but it accepts presses only after its waking animation,
    // which the 30 frames below let finish.
    EXPECT_EQ(sceptre->currentFrame(), QuanZhang::FRAME_AWAKE);
    EXPECT_EQ(plays("FX_SHE_TOU"), 1);
    frames(30, 40);
    EXPECT_TRUE(sceptre->isArmed());
}

TEST_F(EgyptTempleTest, PressCyclesRevealTheThroneAndSwitchFountainAndWaterfallTogether) {
    auto fountain = place<PenQuan>("ui.aiji.PenQuan", 900, 700);
    auto waterfall = place<PuBu>("ui.aiji.PuBu", 900, 0);
    auto reveal = place<EggAni>("ui.aiji.EggAni", 900, 300);
    auto sceptre = place<QuanZhang>("ui.aiji.QuanZhang", 400, 900);
    EXPECT_FALSE(reveal->getChildByName("objContainer")->visible());
    // The stars are handed over directly, one for each value of the flag, so this test needs no
    // puzzles to wake the sceptre.
    sceptre->onStarReceived(true);
    sceptre->onStarReceived(false);
    frames(60, 40);
    ASSERT_TRUE(sceptre->isArmed());
    // Both must be at rest for a press cycle to switch them; this is the state the first cycle
    // starts from.
    EXPECT_TRUE(fountain->canPlayAni());
    EXPECT_TRUE(waterfall->canPlayAni());

    tap(*sceptre);
    EXPECT_EQ(sceptre->currentFrame(), QuanZhang::FRAME_BUTTON);
    // The button frame shows at once, but the log line and the switching come at the end of the
    // press cycle.
    EXPECT_FALSE(traced("[LOG]埃及解密按钮"));
    frames(20, 40);  // one press cycle
    EXPECT_TRUE(traced("[LOG]埃及解密按钮"));
    EXPECT_EQ(plays("FX_FA_LAO_CHAIR"), 1);
    EXPECT_TRUE(reveal->getChildByName("objContainer")->visible());
    EXPECT_GT(fountain->currentFrame(), PenQuan::FRAME_OFF);
    EXPECT_EQ(waterfall->currentFrame(), PuBu::FRAME_OPENING);
    // A cycle while the waterfall still opens is logged and switches nothing.
    tap(*sceptre);
    frames(16, 40);
    // The sound counts switches, not presses: the second cycle ended with the waterfall still
    // opening, so the total stays at 1.
    EXPECT_EQ(plays("FX_FA_LAO_CHAIR"), 1);
    // Long enough for the reveal to finish and for both water pieces to reach their running
    // frames, without which the next press would switch nothing.
    frames(60, 40);
    EXPECT_TRUE(reveal->isComplete());
    EXPECT_EQ(fountain->currentFrame(), PenQuan::FRAME_ON);
    EXPECT_EQ(waterfall->currentFrame(), PuBu::FRAME_FLOWING);
    // The next cycle after both rest switches both off.
    tap(*sceptre);
    frames(20, 40);
    EXPECT_EQ(plays("FX_FA_LAO_CHAIR"), 2);
    EXPECT_EQ(waterfall->currentFrame(), PuBu::FRAME_CLOSING);
    frames(60, 40);
    EXPECT_EQ(fountain->currentFrame(), PenQuan::FRAME_OFF);
    EXPECT_EQ(waterfall->currentFrame(), PuBu::FRAME_DRY);
    EXPECT_TRUE(reveal->isComplete());  // revealed for good
}

TEST_F(EgyptTempleTest, TheWaterfallKeepsItsClipsEventsToItself) {
    auto waterfall = place<PuBu>("ui.aiji.PuBu", 900, 0);
    int heard = 0;
    scene->listen(
        AJPuBuShowAnim::EVENT, [&heard](rt::Event&) { ++heard; }, scene.get());
    waterfall->doUnlock();
    frames(30, 40);
    // Shows that the opening really played to its end; otherwise a count of zero events would
    // prove nothing.
    EXPECT_EQ(waterfall->currentFrame(), PuBu::FRAME_FLOWING);
    EXPECT_EQ(heard, 0);
}

TEST_F(EgyptTempleTest, TheTempleFloorKeepsWhatIsDroppedOnItsFlags) {
    auto floor = place<DiBan>("ui.aiji.DiBan", 1000, 900);
    // The floor starts with its resident in the container. She is taken out so that the drops
    // below meet no other person.
    floor->container->removeChild(ui::base::PersonPanel::getInstance()->getPerson(DiBan::RESIDENT).get());
    auto person = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    ASSERT_TRUE(dropAt(*floor, person, -1000, 0));
    frames(40, 40);
    EXPECT_EQ(person->parent(), floor->container.get());
    // The drop is accepted but moved inward, from -1000 to -896. In the same way a y of 120 is
    // brought up to 87 below, whereas an x of 1060 is refused outright.
    EXPECT_NEAR(person->x(), -896, 1e-6);
    auto other = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    ASSERT_TRUE(dropAt(*floor, other, 0, 120));
    frames(40, 40);
    EXPECT_NEAR(other->y(), 87, 1e-6);
    EXPECT_FALSE(dropAt(*floor, rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson"), 1060, 0));

    // Items next, on a floor with nobody on it to take them into a hand.
    floor->container->removeChild(person.get());
    floor->container->removeChild(other.get());
    struct Case {
        double left, foot, endFoot;
    };
    // Near the middle a foot at 60 stays and one at 100 is raised to 87. Towards either side, with
    // left edges at 500 and -900, the foot ends at 22.
    for (const Case& c : {Case{500, 60, 22}, Case{0, 60, 60}, Case{-900, 100, 22}, Case{0, 100, 87}}) {
        auto item = std::make_shared<testbed::ProbeItem>(200, 50);
        // The probe is 200 wide and is dropped by its middle, so a left edge of 500 means a drop
        // at x 600.
        ASSERT_TRUE(dropAt(*floor, item, c.left + 100, c.foot)) << c.left;
        frames(40, 40);
        EXPECT_NEAR(item->getValidRect(floor->container.get()).bottom(), c.endFoot, 1e-6) << c.left << "," << c.foot;
        // Clears the floor so that one case's item can't affect where the next one lands.
        floor->container->removeChild(item.get());
    }
}

TEST_F(EgyptTempleTest, AfterTheRevealTheThroneSpaceIsTheThrones) {
    auto reveal = place<EggAni>("ui.aiji.EggAni", 1000, 300);
    auto floor = place<DiBan>("ui.aiji.DiBan", 1000, 900);
    // Drops a fresh item at the same high point on each call, so the reveal is the one thing that
    // differs between the two results.
    auto high = [&] {
        auto item = std::make_shared<testbed::ProbeItem>(100, 50);
        scene->addChild(item);
        return dropAt(*floor, item, 0, -290);
    };
    EXPECT_TRUE(high());
    reveal->doUnlock();
    frames(40, 40);
    ASSERT_TRUE(reveal->isComplete());
    EXPECT_FALSE(high());
    auto p = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    // After the reveal the limit for a person lies between these two heights: -230 is refused and
    // -220 accepted. The refused person can be dropped again.
    EXPECT_FALSE(dropAt(*floor, p, 0, -230));
    EXPECT_TRUE(dropAt(*floor, p, 0, -220));
}

TEST_F(EgyptTempleTest, TheThroneSeatsPersonsAndItems) {
    auto throne = place<BaoZuo>("ui.aiji.BaoZuo", 900, 300);
    ASSERT_TRUE(throne->getChildByName("stars"));
    EXPECT_EQ(throne->container->numChildren(), 2);  // the hand sceptres
    auto p = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    ASSERT_TRUE(dropAt(*throne, p, 0, 100));
    frames(40, 40);
    EXPECT_NEAR(p->y(), BaoZuo::PERSON_Y, 1e-6);
    // The stars are gone from the throne once somebody has been seated on it.
    EXPECT_FALSE(throne->getChildByName("stars"));
    auto item = std::make_shared<testbed::ProbeItem>(60, 40);
    ASSERT_TRUE(dropAt(*throne, item, -120, 100));
    frames(40, 40);
    EXPECT_NEAR(item->getValidRect(throne->container.get()).bottom(), BaoZuo::ITEM_BOTTOM, 1e-6);
    // Items are accepted at x -120 but not at 170, so the seat has a limit to the side.
    EXPECT_FALSE(dropAt(*throne, std::make_shared<testbed::ProbeItem>(60, 40), 170, 100));

    auto held = rt::ClassRegistry::createAs<ui::base::InteractiveObj>("ui.aiji.QuanZhang2");
    held->doAction(vo::ItemAction(vo::ItemAction::IN_LEFT_HAND));
    // In the left hand the sceptre is turned by -90 and its bottom offset changes to suit;
    // selecting it again sets it upright.
    EXPECT_DOUBLE_EQ(held->rotation(), -90);
    EXPECT_DOUBLE_EQ(held->bottomOffset, -93);
    held->doAction(vo::ItemAction(vo::ItemAction::SELECTED));
    EXPECT_DOUBLE_EQ(held->rotation(), 0);
}

TEST_F(EgyptTempleTest, TheResidentStaysAboardWhenSheArrivesByBoat) {
    auto panel = ui::base::PersonPanel::getInstance();
    auto eight = panel->getPerson(DiBan::RESIDENT);
    ASSERT_TRUE(eight);
    auto passenger = rt::ClassRegistry::createAs<ui::base::Person>("ui.base.SmallPerson");
    // The passenger is a different object from the panel's resident and shares just her skin, so
    // the floor has to recognise her by skin and not by pointer.
    passenger->setSkin(DiBan::RESIDENT);
    // The boat state has to be set before the floor is placed, as it decides whether the resident
    // is put on it.
    vo::GameData::isBoat = true;
    vo::GameData::boatPersons = {passenger.get()};
    auto byBoat = place<DiBan>("ui.aiji.DiBan", 1000, 900);
    EXPECT_EQ(byBoat->container->numChildren(), 1);  // the great sceptre only
    vo::GameData::isBoat = false;
    vo::GameData::boatPersons.clear();
    auto floor = place<DiBan>("ui.aiji.DiBan", 1000, 900);
    // With the boat state cleared, a newly placed floor takes the panel's own resident and stands
    // her at her fixed spot.
    EXPECT_EQ(eight->parent(), floor->container.get());
    EXPECT_DOUBLE_EQ(eight->x(), 272);
    EXPECT_DOUBLE_EQ(eight->y(), -54);
}

TEST_F(EgyptTempleTest, EgyptsArtLaysThePiecesOnItsGroundAsSceneItems) {
    auto world = rt::ClassRegistry::createAs<ui::Store>("ui.aiji.AiJi");
    world->setX(-400 - 6000);
    scene->addChild(world);
    int pieces = 0;
    for (const auto& record : world->sceneItems) {
        auto* piece = dynamic_cast<PuzzleBlock*>(record->view().get());
        if (!piece) continue;
        ++pieces;
        EXPECT_EQ(record->container.get(), world->itemsLayer.get());
        // A scene item scrolled out of view may have no parent, so that is allowed; its record
        // still names the items layer as its container.
        EXPECT_TRUE(!piece->parent() || piece->parent() == world->itemsLayer.get());
    }
    // The dog's pieces lie on the ground; the rabbit's wait on the bench by its puzzle.
    EXPECT_EQ(pieces, 3);
    BigChair1* bench = nullptr;
    for (const auto& record : world->sceneItems)
        if (auto* b = dynamic_cast<BigChair1*>(record->view().get())) bench = b;
    ASSERT_TRUE(bench);
    // The bench's children must be in piece order, since child 0 is compared with PuzzleBlock11,
    // child 1 with 12 and child 2 with 13.
    ASSERT_EQ(bench->container->numChildren(), 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(bench->container->getChildAt(n - 1)->className(), "ui.aiji.PuzzleBlock1" + std::to_string(n));
    // The temple's furniture is built: both puzzles, the floor with its sceptre, the reveal, fountain and waterfall.
    EXPECT_TRUE(QuanZhang::instance());
    EXPECT_TRUE(EggAni::instance());
    EXPECT_TRUE(PenQuan::instance());
    EXPECT_TRUE(PuBu::instance());
}

}  // namespace
