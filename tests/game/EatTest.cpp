// Food and drinks dragged near persons: the waiting face, the distances, the
// bite and the delayed "nothing offered", the mouth's animations and the eyes.
#include <gtest/gtest.h>

#include "PersonTestFixture.h"
#include "ui/base/IDrinkable.h"
#include "vo/Constant.h"

using persontest::TestFood;
using persontest::TestPerson;
using ui::base::FoodMoveData;
using ui::base::Person;

namespace {

// A drinkable probe item that counts its drinks, so a test can tell one drink from several. It is
// 20 by 20, small enough to be centred close to a mouth.
class Cup : public testbed::ProbeItem, public ui::base::IDrinkable {
public:
    Cup() : ProbeItem(20, 20) {}
    void doDrink() override { ++drinks; }
    int drinks = 0;
};

class EatTest : public persontest::PersonFixture {
protected:
    // The food point: 133 below the "eatAni" marker.
    static rt::Point foodPoint() { return {persontest::MARKER_X, persontest::MARKER_Y + 133}; }

    // Puts the item's centre d units right of the person's food point and sends it.
    void offer(ui::base::InteractiveObj& item, Person& p, double d) {
        // The point is in the person's own coordinates, so the distance d holds wherever the
        // person stands. The payload itself names no person: others within range react to the same
        // send.
        centreAt(item, p, {foodPoint().x + d, foodPoint().y});
        FoodMoveData::send(&item);
    }
    rt::MovieClip* mouthAnim(Person& p) { return p.mouth() ? p.mouth()->curView() : nullptr; }
    rt::DisplayObject* ball(Person& p, const char* name) {
        // The eye clip carries the skin number in its name: skin 1 looks up "eye1_1". A skin
        // without such a clip gives null, but the "eat" clip itself must exist because it is used
        // unchecked.
        auto eye = p.getChild<rt::MovieClip>("eat")->getChild<rt::MovieClip>("eye" + std::to_string(p.skin()) + "_1");
        return eye ? eye->getChildByName(name).get() : nullptr;
    }
};

TEST_F(EatTest, DistancesFromTheFoodPoint) {
    struct Case {
        double d;
        int face;
        bool eaten;
    };
    // Both limits are tested from either side: 250 still counts as near while 250.5 does not, and
    // a bite needs less than 50, so 50 itself only gives the waiting face.
    const Case cases[] = {
        {250, Person::WAIT_EAT, false},
        {250.5, Person::NORMAL, false},
        {50, Person::WAIT_EAT, false},
        {49.5, Person::EAT, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        auto p = addPerson(2);
        ASSERT_NE(p->mouth(), nullptr);
        auto food = addItem<TestFood>(*scene, 0, 0);
        offer(*food, *p, c.d);
        EXPECT_EQ(p->status(), c.face);
        EXPECT_EQ(food->isEated(), c.eaten);
        EXPECT_EQ(plays("FX_EAT"), c.eaten ? 1 : 0);
        // The next round sends to whoever is still on stage, so this person has to go first, and
        // the play list is emptied so that FX_EAT counts from zero again.
        scene->removeChild(p.get());
        audio->clearPlays();
    }
}

TEST_F(EatTest, EatingIgnoresPayloadsUntilTheChewEnds) {
    auto p = addPerson(3);
    auto food = addItem<TestFood>(*scene, 0, 0);
    offer(*food, *p, 10);
    ASSERT_EQ(p->status(), Person::EAT);
    rt::MovieClip* chew = mouthAnim(*p);
    ASSERT_NE(chew, nullptr);
    EXPECT_EQ(chew->totalFrames(), 3);
    // Outside a chew, 100 would give the waiting face and null the normal one. Neither may cut the
    // chew short.
    offer(*food, *p, 100);
    FoodMoveData::send(nullptr);
    EXPECT_EQ(p->status(), Person::EAT);
    // The chew has three frames and starts on the first, so two ticks reach frame 3 and the third
    // tick ends it.
    frames(2, 40);  // frames 2 and 3
    EXPECT_EQ(p->status(), Person::EAT);
    frame(40);  // at its last frame: back to the waiting frame
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_EQ(p->mouth()->currentFrame(), 1);
    offer(*food, *p, 100);
    EXPECT_EQ(p->status(), Person::WAIT_EAT);
}

TEST_F(EatTest, FoodAtTwoMouthsIsEatenByBoth) {
    auto a = addPerson(4, 500, 700);
    auto b = addPerson(5, 520, 700);
    auto food = addItem<TestFood>(*scene, 0, 0);
    // The persons stand 20 apart, so food 10 to the right of a's food point is well within the
    // biting distance of 50 for both.
    centreAt(*food, *a, {foodPoint().x + 10, foodPoint().y});
    FoodMoveData::send(food.get());
    EXPECT_EQ(a->status(), Person::EAT);
    EXPECT_EQ(b->status(), Person::EAT);
    EXPECT_EQ(plays("FX_EAT"), 2);
}

TEST_F(EatTest, HalfASecondAfterABiteWaitingPersonsLookAway) {
    auto eater = addPerson(1, 500, 700);
    auto waiter = addPerson(7, 700, 700);
    auto food = addItem<TestFood>(*scene, 0, 0);
    // The food is 10 from the eater's mouth and about 190 from the waiter's, between 50 and 250,
    // so one send gives one bite and one waiting face.
    centreAt(*food, *eater, {foodPoint().x + 10, foodPoint().y});
    FoodMoveData::send(food.get());
    ASSERT_EQ(eater->status(), Person::EAT);
    ASSERT_EQ(waiter->status(), Person::WAIT_EAT);
    Person::EyePos geo = waiter->defaultEyePos();
    // The ball must have left its rest place here, or the comparison with the rest place after the
    // delay would prove nothing.
    EXPECT_NE(ball(*waiter, "leftBall")->x(), geo.leftRest.x);
    frames(12, 40);  // 480 ms
    EXPECT_EQ(waiter->status(), Person::WAIT_EAT);
    // 14 ticks make 560 ms, past the half second that 12 ticks (480 ms) had not reached.
    frames(2, 40);
    EXPECT_EQ(waiter->status(), Person::NORMAL);
    EXPECT_DOUBLE_EQ(ball(*waiter, "leftBall")->x(), geo.leftRest.x);
    EXPECT_DOUBLE_EQ(ball(*waiter, "rightBall")->y(), geo.rightRest.y);
}

TEST_F(EatTest, WaitingAnimationRestartsOnlyAfterAReset) {
    auto p = addPerson(6);
    auto food = addItem<TestFood>(*scene, 0, 0);
    offer(*food, *p, 100);
    rt::MovieClip* waitAnim = mouthAnim(*p);
    ASSERT_NE(waitAnim, nullptr);
    EXPECT_EQ(waitAnim->currentFrame(), 1);
    frames(2, 40);
    EXPECT_EQ(waitAnim->currentFrame(), 3);
    // Beyond 250 and back: from the first frame again.
    offer(*food, *p, 300);
    EXPECT_EQ(p->status(), Person::NORMAL);
    EXPECT_EQ(waitAnim->currentFrame(), 1);
    frames(2, 40);
    EXPECT_EQ(waitAnim->currentFrame(), 1);  // reset stops the stepping
    offer(*food, *p, 100);
    // Going from frame 1 to frame 4 takes three ticks. The other three show that the clip neither
    // loops nor steps on.
    frames(6, 40);
    EXPECT_EQ(waitAnim->currentFrame(), 4);  // held on its last frame
    EXPECT_FALSE(p->mouth()->isStepping());
    // Released and brought back: the run-out animation shows at once.
    FoodMoveData::send(nullptr);
    // A null payload ends the waiting without the reset that a distance beyond 250 brings, so the
    // clip keeps its last frame for the next offer.
    EXPECT_EQ(p->status(), Person::NORMAL);
    offer(*food, *p, 100);
    EXPECT_EQ(p->status(), Person::WAIT_EAT);
    EXPECT_EQ(waitAnim->currentFrame(), 4);
    EXPECT_FALSE(p->mouth()->isStepping());
}

TEST_F(EatTest, EyeballOffsets) {
    // Skin 1: left centre (-70, 5.6), right centre (81, 3), radius 30.
    struct Case {
        rt::Point fromLeftCentre;
        rt::Point leftAt;
    };
    // The first target is about 22.4 from the centre, inside the radius of 30. For the third,
    // 600/500 is capped at 1, so the ball moves 30 down: 5.6 + 30 = 35.6.
    const Case cases[] = {
        {{10, -20}, {-60, -14.4}},  // within the radius: on the target
        {{250, 0}, {-55, 5.6}},     // 250 away: min(1, 250/500) x 30 = 15
        {{0, 600}, {-70, 35.6}},    // far: the full radius
        {{0, 0}, {-70, 5.6}},       // on the centre: no direction, stays there
    };
    auto p = addPerson(1);
    p->setStatus(Person::WAIT_EAT);
    auto eye = p->getChild<rt::MovieClip>("eat")->getChild<rt::MovieClip>("eye1_1");
    ASSERT_NE(eye, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromLeftCentre.x + c.fromLeftCentre.y);
        rt::Point target{-70 + c.fromLeftCentre.x, 5.6 + c.fromLeftCentre.y};
        // The targets are written in the eye clip's coordinates but the call takes a global point,
        // hence the conversion and the small tolerance below.
        p->eyePointTo(eye->localToGlobal(target));
        EXPECT_NEAR(ball(*p, "leftBall")->x(), c.leftAt.x, 1e-9);
        EXPECT_NEAR(ball(*p, "leftBall")->y(), c.leftAt.y, 1e-9);
        EXPECT_FALSE(eye->isPlaying());
        EXPECT_EQ(eye->currentFrame(), 1);
    }
    // No target lets the eye clip run again and puts the balls at rest. The right ball rests at
    // 57.6, which is not its centre of 81.
    p->eyePointTo(std::nullopt);
    EXPECT_TRUE(eye->isPlaying());
    EXPECT_DOUBLE_EQ(ball(*p, "rightBall")->x(), 57.6);
    EXPECT_EQ(p->status(), Person::NORMAL);
}

TEST_F(EatTest, DrinksAreDrunkAndHiddenPersonsIgnoreFood) {
    auto p = addPerson(8);
    auto cup = addItem<Cup>(*scene, 0, 0);
    // Skin 8's marker is at -380: the food point is at -247.
    centreAt(*cup, *p, {persontest::MARKER_X + 10, -380 + 133});
    FoodMoveData::send(cup.get());
    EXPECT_EQ(cup->drinks, 1);
    EXPECT_EQ(p->status(), Person::EAT);

    auto hidden = addPerson(9, 1200, 700);
    hidden->setVisible(false);
    auto food = addItem<TestFood>(*scene, 0, 0);
    // At a distance of 10 a visible person would bite, so being hidden is what prevents it.
    offer(*food, *hidden, 10);
    EXPECT_EQ(hidden->status(), Person::NORMAL);
    EXPECT_FALSE(food->isEated());
}

TEST_F(EatTest, FoodItemAnnouncesItselfWhileDraggedAndNothingOnRelease) {
    auto p = addPerson(10);
    auto food = addItem<TestFood>(*scene, 0, 0);
    centreAt(*food, *p, {foodPoint().x + 120, foodPoint().y});
    // The item sends its own payload here, without the test calling send. At 120 it is near enough
    // for the waiting face but not for a bite.
    food->doAction(vo::ItemAction(vo::ItemAction::DRAG_MOVE));
    EXPECT_EQ(p->status(), Person::WAIT_EAT);
    // Letting go sends the empty offer, which clears the waiting face at once, without the half
    // second that follows a bite.
    food->doAction(vo::ItemAction(vo::ItemAction::DRAG_STOP));
    EXPECT_EQ(p->status(), Person::NORMAL);
    food->doEat();
    EXPECT_TRUE(food->isEated());
    food->reset();
    EXPECT_FALSE(food->isEated());
}

}  // namespace
