// The doll's body model: per-skin set-up, faces and their fall-back on the
// frame clock, the reactions to actions, the swing while dragged, the reach
// towards dragged items and taking off a worn hat.
#include <gtest/gtest.h>

#include "PersonTestFixture.h"
#include "ui/base/Hat.h"
#include "ui/base/SmallPerson.h"
#include "vo/Constant.h"
#include "vo/MoveCheckData.h"

using persontest::TestPerson;
using testbed::ProbeItem;
using ui::base::Person;
using vo::Constant;

namespace {

class PersonTest : public persontest::PersonFixture {
protected:
    // The raw pointer is borrowed: it is good only as long as the person keeps the clip.
    rt::MovieClip* child(Person& p, const std::string& name) { return p.getChild<rt::MovieClip>(name).get(); }
    // Reaches one level deeper, into a view such as "body" or "clothes". The view has to exist, as
    // it is dereferenced at once.
    rt::MovieClip* part(Person& p, const std::string& view, const std::string& name) {
        return child(p, view)->getChild<rt::MovieClip>(name).get();
    }
    // Reads the angle from the body only. Clothes and hand containers have to follow it, which the
    // swing test checks separately.
    double arm(Person& p, bool left) { return part(p, "body", left ? "leftArm" : "rightArm")->rotation(); }
    double leg(Person& p, bool left) { return part(p, "body", left ? "leftLeg" : "rightLeg")->rotation(); }
    void setArms(Person& p, double l, double r) {
        p.setLeftArmRotation(l);
        p.setRightArmRotation(r);
    }
    // Plays the part of a dragged item that has moved. The message goes through the shared
    // listener and is answered within the call, so the arms can be read right after it without a
    // frame.
    void moveCheck(rt::DisplayObject* view) {
        vo::MoveCheckData data;
        data.view = view;
        Constant::moveListener.broadcast("MOVE_CHECK", data);
    }
};

TEST_F(PersonTest, SkinTableAppliedAtFirstArrival) {
    struct Case {
        int skin, cloth, hatFrame;
        rt::Point hat;
        double hatRotation, hatScale;
        rt::Point glasses, top;
        double markerY;
    };
    // Skin 6 is the one with a turned and shrunken hat, skin 8 the one with its own marker height.
    // Hat frame 22, in skins 8 and 13, stands for no hat.
    const Case cases[] = {
        {1, 24, 17, {-13, -176}, 0, 1, {2, -152}, {1, -222}, persontest::MARKER_Y},
        {6, 28, 19, {-5.5, -132}, 32, 0.77, {-7, -135}, {-3, -160}, persontest::MARKER_Y},
        {8, 23, 22, {-12, -304}, 0, 0.87, {3, -300}, {0, -349}, -380},
        {13, 21, 22, {-22, -180}, 0, 1, {0, -193}, {-4, -210}, persontest::MARKER_Y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        // Empties the log so that a missing child is blamed on this skin and not on an earlier
        // one.
        rt::Trace::clear();
        auto p = addPerson(c.skin);
        EXPECT_FALSE(traced("missing child"));
        EXPECT_EQ(p->skin(), c.skin);
        EXPECT_EQ(p->cloth(), c.cloth);
        EXPECT_EQ(part(*p, "body", "tail")->currentFrame(), c.skin);
        EXPECT_EQ(child(*p, "eat")->currentFrame(), c.skin);
        EXPECT_EQ(part(*p, "clothes", "rightLeg")->currentFrame(), c.cloth);
        auto* hat = child(*p, "hat");
        EXPECT_EQ(hat->currentFrame(), c.hatFrame);
        EXPECT_DOUBLE_EQ(hat->x(), c.hat.x);
        EXPECT_DOUBLE_EQ(hat->y(), c.hat.y);
        EXPECT_DOUBLE_EQ(hat->rotation(), c.hatRotation);
        EXPECT_NEAR(hat->scaleX(), c.hatScale, 1e-9);
        EXPECT_DOUBLE_EQ(child(*p, "glasses")->x(), c.glasses.x);
        EXPECT_DOUBLE_EQ(child(*p, "glasses")->y(), c.glasses.y);
        // The same frame for each skin in the table, while the position of the glasses differs.
        EXPECT_EQ(child(*p, "glasses")->currentFrame(), 30);
        EXPECT_DOUBLE_EQ(p->topContainer->x(), c.top.x);
        EXPECT_DOUBLE_EQ(p->topContainer->y(), c.top.y);
        EXPECT_DOUBLE_EQ(p->getChildByName("eatAni")->y(), c.markerY);
        EXPECT_FALSE(p->getChildByName("eatAni")->visible());
        // A hat item exists exactly when the frame is not 22, and its id is the frame number: skin
        // 1 wears hat 17.
        EXPECT_EQ(p->lastHat != nullptr, c.hatFrame != 22);
        if (p->lastHat) {
            EXPECT_EQ(p->lastHat->hatId(), c.hatFrame);
        }
        EXPECT_EQ(p->status(), Person::NORMAL);
        // The hand containers sit on the arm pivots, above the art.
        EXPECT_DOUBLE_EQ(p->leftHandContainer->x(), -persontest::ARM_X);
        EXPECT_DOUBLE_EQ(p->rightHandContainer->y(), persontest::ARM_Y);
        // Last child means drawn last, so what lies in topContainer covers the rest of the doll.
        EXPECT_EQ(p->getChildIndex(p->topContainer.get()), p->numChildren() - 1);
        // The refuse list: carts and the listed vehicles, persons among them.
        for (int32_t t : {Constant::TYPE_CART, Constant::TYPE_PERSON, Constant::TYPE_BABY, Constant::TYPE_PACKAGE_CAR})
            EXPECT_NE(std::find(p->disacceptableList.begin(), p->disacceptableList.end(), t),
                      p->disacceptableList.end());
    }
}

TEST_F(PersonTest, BeforeTheStageOnlySkinAndClothAreStored) {
    // Never put on a stage, so its parts are not set up and the hand containers stay null. Pose
    // calls must cope with that, while skin and cloth are kept for the later set-up.
    TestPerson p;
    p.setSkin(4);
    p.setCloth(9);
    p.setToNormal();
    p.setLeftArmRotation(30);
    p.setRightLegRotation(30);
    p.doAction(vo::ItemAction(vo::ItemAction::SIT));
    EXPECT_EQ(p.skin(), 4);
    EXPECT_EQ(p.cloth(), 9);
    EXPECT_FALSE(p.isInited());
    EXPECT_EQ(p.leftHandContainer, nullptr);
    EXPECT_TRUE(p.isSit);  // setToNormal did nothing
}

TEST_F(PersonTest, TimedFacesFallBackAfter2000MsOfFrameClock) {
    auto p = addPerson(2);
    p->setStatus(Person::HAPPY);
    frames(5, 100);
    p->setStatus(Person::HAPPY);  // starts afresh
    // The second timer stands at 1900 ms, but 2400 ms have passed since the first call. A timer
    // left over from that call would already have ended the face.
    frames(19, 100);
    EXPECT_EQ(p->status(), Person::HAPPY);
    frame(100);
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_TRUE(child(*p, "normal")->visible());
    EXPECT_FALSE(child(*p, "happy")->visible());

    // A later face cancels the pending return.
    p->setStatus(Person::SAD);
    frames(5, 100);
    // The pending return of SAD has 1500 ms to go. The 3000 ms that follow would let it fire, and
    // they also show that WAIT_EAT has no time limit of its own.
    p->setStatus(Person::WAIT_EAT);
    frames(30, 100);
    EXPECT_EQ(p->status(), Person::WAIT_EAT);
    EXPECT_TRUE(child(*p, "eat")->visible());

    // A paused clock holds the timer.
    p->setStatus(Person::TALK);
    // The ticker is a singleton, so the pause must be taken back before the test ends or later
    // tests would stand still.
    core::Ticker::getInstance().setPaused(true);
    frames(30, 100);
    EXPECT_EQ(p->status(), Person::TALK);
    core::Ticker::getInstance().setPaused(false);
    // 2100 ms of running clock. The 3000 ms spent paused count for nothing.
    frames(21, 100);
    EXPECT_EQ(p->status(), Person::NORMAL);
}

TEST_F(PersonTest, IntroSelfTalksWithTheSkinsAnimalSound) {
    auto p = addPerson(11);
    // The sound name is put together from the skin number, here 11.
    p->introSelf();
    EXPECT_EQ(p->status(), Person::TALK);
    EXPECT_EQ(plays("FX_ANIMAL_11"), 1);
}

TEST_F(PersonTest, SwingFollowsTheDragSpeed) {
    struct Case {
        double vx, vy;  // units per ms
        double left, right, legs;
    };
    // Limbs start at 7 / 9 / 3 so that "unchanged" shows.
    const Case cases[] = {
        {1, 0, 45, 0, 45},        // right, limited to 45
        {-0.4, 0, 0, -20, -20},   // left
        {0.04, 0.5, 25, -25, 0},  // down
        {0, -0.5, 7, 9, 0},       // up: the arms stay
        {0.04, 0.04, 7, 9, 3},    // too slow: all stay
    };
    auto p = addPerson(3, 500, 500);
    for (const auto& c : cases) {
        // Folds both speeds into one number that differs for each case, such as 1000 for the first
        // and 40.5 for the third.
        SCOPED_TRACE(c.vx * 1000 + c.vy);
        // Must come before the limbs are set, because starting a drag puts the pose back to zero
        // and would wipe out the 7 / 9 / 3.
        p->doAction(vo::ItemAction(vo::ItemAction::DRAG_START));
        EXPECT_EQ(p->status(), Person::HAPPY);
        setArms(*p, 7, 9);
        p->setLeftLegRotation(3);
        p->setRightLegRotation(3);
        // Moves as far as the speed carries in 100 ms. The single frame of 100 ms then yields
        // exactly that speed: -0.4 means 40 units to the left.
        p->setPosition(p->x() + c.vx * 100, p->y() + c.vy * 100);
        frame(100);
        EXPECT_NEAR(arm(*p, true), c.left, 1e-9);
        EXPECT_NEAR(arm(*p, false), c.right, 1e-9);
        EXPECT_NEAR(leg(*p, true), c.legs, 1e-9);
        EXPECT_NEAR(leg(*p, false), c.legs, 1e-9);
        // Clothes and hand container have to turn with the body's arm, or sleeve and held item
        // would come away from it.
        EXPECT_NEAR(part(*p, "clothes", "leftArm")->rotation(), c.left, 1e-9);
        EXPECT_NEAR(p->leftHandContainer->rotation(), c.left, 1e-9);
        p->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));
        EXPECT_EQ(p->status(), Person::NORMAL);
        // Stopping clears the swing, so the next case begins from rest.
        EXPECT_EQ(arm(*p, true), 0);
    }
    // Stopped: moves no longer swing.
    p->setPosition(p->x() + 100, p->y());
    frame(100);
    EXPECT_EQ(leg(*p, true), 0);
}

TEST_F(PersonTest, ReachAnglesAndClamps) {
    auto p = addPerson(5, 800, 700);
    // The bounds in the person's own coordinates, in which the foot points below are given too.
    rt::Rect own = p->getBounds(p.get());
    const double pivotY = persontest::ARM_Y;
    struct Case {
        double footX, footY;  // the item's foot point in the person
        bool left;
        double expected;
    };
    // The angle runs from the arm's pivot to the item's foot point, 0 being right and 90 down. The
    // right arm takes off 58 and stays within -55 to 0, the left takes off 125 and stays within 0
    // to 50. So 45 degrees gives -13, and 135 gives 10.
    const Case cases[] = {
        {own.right() + 80 + 10, pivotY, false, -55},          // level, to the right: 0 - 58, limited
        {persontest::ARM_X + 100, pivotY + 100, false, -13},  // 45 degrees down-right
        {persontest::ARM_X, pivotY + 100, false, 0},          // straight down: 90 - 58, limited
        {-own.width, pivotY, true, 50},                       // level, to the left: 180 - 125, limited
        {-persontest::ARM_X - 100, pivotY + 100, true, 10},   // 135 degrees
        {-persontest::ARM_X, pivotY + 100, true, 0},          // straight down: 90 - 125, limited
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.footX);
        setArms(*p, 7, 9);
        // The item is 20 wide and its foot point lies in the middle, hence the extra 10 in the
        // first case: its left edge is then 80 units from the bounds, still within reach.
        auto item = addItem(*scene, 0, 0, 20.0, 20.0);
        rt::Point at = p->localToGlobal({c.footX, c.footY});
        item->setPosition(at.x, at.y);
        moveCheck(item.get());
        EXPECT_NEAR(arm(*p, c.left), c.expected, 1e-6);
        EXPECT_EQ(arm(*p, !c.left), c.left ? 9 : 7);  // the other arm stays
        scene->removeChild(item.get());
    }
    // 100 units right of the bounds: both arms down.
    auto far = addItem(*scene, 0, 0, 20.0, 20.0);
    // The same extra 10 puts the item's left edge exactly 100 units away, which is already too
    // far. Both arms drop to 0 instead of keeping 7 and 9.
    rt::Point at = p->localToGlobal({own.right() + 100 + 10, pivotY});
    far->setPosition(at.x, at.y);
    setArms(*p, 7, 9);
    moveCheck(far.get());
    EXPECT_EQ(arm(*p, true), 0);
    EXPECT_EQ(arm(*p, false), 0);

    // In the person panel (its parent's parent) a person never reaches.
    auto panel = std::make_shared<rt::Sprite>();
    // The panel is recognised by its class name, two levels above the person, so the row in
    // between is needed.
    panel->setClassName("ui.base.PersonPanel");
    auto row = std::make_shared<rt::Sprite>();
    panel->addChild(row);
    scene->addChild(panel);
    // Adding the person to the row takes it out of the scene.
    row->addChild(p);
    setArms(*p, 7, 9);
    // The far item, which put both arms down a moment ago, now changes nothing: in the panel the
    // message is ignored altogether, the lowering of the arms included.
    moveCheck(far.get());
    EXPECT_EQ(arm(*p, true), 7);
}

TEST_F(PersonTest, HeldItemStaysUprightWhenTheArmTurns) {
    auto p = addPerson(4);
    auto item = std::make_shared<ProbeItem>(20, 20);
    item->inHandRotation = 10;
    p->leftHandContainer->addChild(item);
    p->setLeftArmRotation(30);
    // The arm's turn is taken off the item's own angle: 10 - 30 = -20.
    EXPECT_DOUBLE_EQ(item->rotation(), -20);
    auto other = std::make_shared<ProbeItem>(20, 20);
    other->inHandRotation = 10;
    p->rightHandContainer->addChild(other);
    p->setRightArmRotation(-40);
    // On the right the item's own angle is mirrored before the arm's turn is taken off: -10 -
    // (-40) = 30.
    EXPECT_DOUBLE_EQ(other->rotation(), 30);
}

TEST_F(PersonTest, ActionsSetPoseAndFlags) {
    auto p = addPerson(7);
    auto leftHeld = std::make_shared<ProbeItem>(20, 20);
    p->leftHandContainer->addChild(leftHeld);
    // Without the flag the person leans to 23 and holds on with the left arm. With the flag,
    // further down, it leans to -23 and holds on with the right, and the arm that is not in use
    // goes back to 0.
    p->doAction(vo::ItemAction(vo::ItemAction::ON_ROPE, {300, 200}));
    EXPECT_TRUE(p->isOnRope);
    EXPECT_DOUBLE_EQ(p->x(), 300);
    EXPECT_DOUBLE_EQ(p->rotation(), 23);
    EXPECT_EQ(arm(*p, true), 70);
    EXPECT_EQ(arm(*p, false), 0);
    frames(3, 20);  // the empty move ends and the item asks for a new drop
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_DROP), 1u);
    EXPECT_EQ(probe.seen.back().record->view.get(), leftHeld.get());
    // The drop request names the person as the last handler, so whoever handles it knows whose
    // hand the item was in.
    EXPECT_EQ(probe.seen.back().lastHandler, p.get());

    p->doAction(vo::ItemAction(vo::ItemAction::ON_ROPE, {300, 200}, true));
    EXPECT_DOUBLE_EQ(p->rotation(), -23);
    EXPECT_EQ(arm(*p, true), 0);
    EXPECT_EQ(arm(*p, false), -81);

    // Action names are compared exactly: "Sit" is not the SIT action, so flag and legs stay as
    // they were.
    p->doAction(vo::ItemAction("Sit"));
    EXPECT_FALSE(p->isSit);
    EXPECT_EQ(leg(*p, true), 0);
    p->doAction(vo::ItemAction(vo::ItemAction::SIT));
    EXPECT_TRUE(p->isSit);
    EXPECT_EQ(leg(*p, true), 20);
    EXPECT_EQ(leg(*p, false), -20);

    // Picking the person up ends sitting and hanging alike: flags, limbs and tilt all have to be
    // back at rest before the swing starts.
    p->doAction(vo::ItemAction(vo::ItemAction::DRAG_START));
    EXPECT_FALSE(p->isSit);
    EXPECT_FALSE(p->isOnRope);
    EXPECT_EQ(leg(*p, true), 0);
    EXPECT_EQ(arm(*p, false), 0);
    EXPECT_EQ(p->rotation(), 0);
    // Drawn piece by piece while dragged: its pose changes nearly every frame.
    EXPECT_FALSE(p->cacheAsBitmap());
    p->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));
    EXPECT_FALSE(p->cacheAsBitmap());

    p->doAction(vo::ItemAction(vo::ItemAction::SIT));
    p->setStatus(Person::SAD);
    p->doAction(vo::ItemAction(vo::ItemAction::IN_PANEL));
    EXPECT_FALSE(p->isSit);
    // No frame has run since SAD was set, so the face is reset by the action itself and not by the
    // 2000 ms timer.
    EXPECT_EQ(p->status(), Person::NORMAL);
}

TEST_F(PersonTest, TapGrowsAndShrinksWithoutAFaceChange) {
    auto p = addPerson(9);
    p->setStatus(Person::SAD);
    // A point 150 units above the person's origin, turned into the global coordinates that press
    // expects.
    rt::Point at = p->localToGlobal({0, -150});
    press(kMouse, at.x, at.y);
    release(kMouse, at.x, at.y);
    EXPECT_EQ(p->status(), Person::SAD);
    // Press and release at one spot without movement are a tap. Only a real drag may announce
    // itself and make the face happy.
    EXPECT_EQ(probe.count(events::DragEvent::DRAG_START), 0u);
}

TEST_F(PersonTest, PressOnTheWornHatDragsItOff) {
    auto p = addPerson(1);
    // Keeps a share of its own, because the person lets go of lastHat during the press.
    std::shared_ptr<ui::base::Hat> hat = p->lastHat;
    ASSERT_NE(hat, nullptr);
    auto* view = child(*p, "hat");
    rt::Rect r = view->getBounds(&stage);
    // The middle of the hat's bounds on the stage, so that the press lands on the hat and not on
    // the head below.
    rt::Point at{r.x + r.width / 2, r.y + r.height / 2};
    press(kMouse, at.x, at.y);
    ASSERT_EQ(probe.count(events::DragEvent::DRAG_START), 1u);
    auto& seen = probe.seen.back();
    EXPECT_EQ(seen.record->view.get(), hat.get());
    // No handler to return to: the hat was worn, not held in a hand. The touched id -9999 is the
    // one reported for the mouse.
    EXPECT_EQ(seen.lastHandler, nullptr);
    EXPECT_EQ(seen.record->touchedId, -9999);
    // The hat item stays a child of the person for now and sits under the pointer, so its position
    // is the press point in the person's coordinates.
    EXPECT_EQ(hat->parent(), p.get());
    rt::Point local = p->globalToLocal(at);
    EXPECT_NEAR(hat->x(), local.x, 1e-9);
    EXPECT_NEAR(hat->y(), local.y, 1e-9);
    EXPECT_EQ(p->lastHat, nullptr);
    // The worn hat's clip changes to its last frame, since the hat is now an item of its own.
    EXPECT_EQ(view->currentFrame(), view->totalFrames());
    EXPECT_EQ(plays("FX_CLICK"), 1);
    EXPECT_NE(p->status(), Person::HAPPY);  // the person itself was not picked up
    // Ends the drag, so that none is left running when the fixture is torn down.
    release(kMouse, at.x, at.y);
}

}  // namespace

namespace game {
// Declared here by hand, so name, namespace and signature must match the definition or the link
// fails.
void registerGameClasses();
}

namespace {

// The doll art of the game builds a person whose every named part is found.
TEST_F(PersonTest, GameArtDollHasEveryPart) {
    auto& lib = rt::Library::instance();
    // The library is shared by the whole process, so the art is loaded only if no earlier test has
    // done so. It has to be loaded before the next line asks for the doll; without doll art the
    // test is skipped, not failed.
    if (!lib.has("ui.shiwai.YouLeChang")) lib.loadFolder(std::string(ASSETS_DIR) + "/document");
    if (!lib.has("ui.base.SmallPerson")) GTEST_SKIP() << "no doll art in " << ASSETS_DIR << "/document yet";
    if (!rt::ClassRegistry::has("ui.shiwai.YouLeChang")) game::registerGameClasses();
    // One skin with a hat, one with its own marker height and one plain skin without a hat.
    for (int skin : {1, 8, 13}) {
        SCOPED_TRACE(skin);
        rt::Trace::clear();
        auto p = rt::ClassRegistry::createAs<ui::base::SmallPerson>("ui.base.SmallPerson");
        ASSERT_NE(p, nullptr);
        // The skin is taken from the number in the name, so the name has to be set before the
        // person arrives on the stage.
        p->setName("person" + std::to_string(skin));
        scene->addChild(p);
        EXPECT_FALSE(traced("missing child"));
        EXPECT_NE(p->mouth(), nullptr);
        EXPECT_EQ(p->cloth(), Person::skinRow(skin)->cloth);
        p->setStatus(Person::WAIT_EAT);
        // Aims the eyes at a point 300 units to the side while the waiting face is shown, so that
        // missing eye parts would turn up in the log.
        p->eyePointTo(p->localToGlobal({300, 0}));
        p->setStatus(Person::EAT);
        // 1600 ms, less than the 2000 ms of the timed faces, so the return to NORMAL comes from
        // the chewing itself.
        frames(40, 40);
        EXPECT_EQ(p->status(), Person::NORMAL);  // the chew ran out
        // Only the worn hats' own classes may still be missing.
        bool hatsMade = rt::ClassRegistry::has("ui.hats.Hat17");
        // Reports each unexpected line as a failure of its own. With the hat classes registered no
        // line is excused; without them only the default hat complaint is.
        for (const auto& line : rt::Trace::lines())
            if (hatsMade || line.find("default hat is no hat") == std::string::npos) ADD_FAILURE() << line;
    }
}

}  // namespace
