#include <gtest/gtest.h>

#include <cmath>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/input/PointerInput.h"

using namespace rt;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x336699, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

std::shared_ptr<Sprite> at(std::shared_ptr<Sprite> s, double x, double y) {
    s->setPosition(x, y);
    return s;
}

std::shared_ptr<Shape> rectShape(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x000000);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

std::string nameAt(Stage& stage, double x, double y) {
    DisplayObject* o = PointerInput::hitTest(stage, {x, y});
    return o ? o->name() : "(null)";
}

// One scene with a part for each rule; the table below probes it.
class HitScene : public ::testing::Test {
protected:
    HitScene() : stage(800, 600) {
        stage.setName("stage");
        // An invisible press rectangle still answers.
        stage.addChild(at(box("item", 0, 0, 50, 50, 0), 10, 10));

        // Only the drawn circle answers; its box corners show what is behind.
        stage.addChild(at(box("back", 0, 0, 60, 60), 100, 10));
        auto person = at(std::make_shared<Sprite>(), 100, 10);
        person->setName("person");
        auto circle = std::make_shared<Shape>();
        circle->graphics().beginFill(0xff0000);
        circle->graphics().drawCircle(30, 30, 30);
        person->addChild(circle);
        stage.addChild(person);

        // Background strips that take no input cover a switch.
        auto floor = at(std::make_shared<Sprite>(), 200, 10);
        floor->setName("floor");
        floor->addChild(rectShape(0, 0, 200, 60));
        floor->addChild(at(box("switch", 0, 0, 30, 30), 20, 10));
        auto strips = std::make_shared<Sprite>();
        strips->setName("strips");
        strips->setMouseEnabled(false);
        strips->setMouseChildren(false);
        strips->addChild(rectShape(0, 0, 200, 60));
        strips->addChild(box("stripKid", 100, 0, 20, 20));
        floor->addChild(strips);
        stage.addChild(floor);

        // A veil that takes no input itself, with a hole that does.
        auto veil = box("veil", 0, 0, 100, 60);
        veil->setPosition(420, 10);
        veil->setMouseEnabled(false);
        veil->addChild(box("hole", 10, 10, 20, 20));
        stage.addChild(veil);

        // Children that take no input make their container the target.
        auto panel = at(std::make_shared<Sprite>(), 540, 10);
        panel->setName("panel");
        panel->setMouseChildren(false);
        auto row = std::make_shared<Sprite>();
        row->setName("row");
        row->addChild(box("slot", 0, 0, 40, 40));
        auto label = std::make_shared<TextField>();
        label->setName("label");
        label->setPosition(50, 0);
        label->setBox({0, 0, 40, 20});
        row->addChild(label);
        panel->addChild(row);
        stage.addChild(panel);
        auto title = std::make_shared<TextField>();
        title->setName("title");
        title->setPosition(700, 10);
        title->setBox({0, 0, 60, 20});
        stage.addChild(title);
        // A transparent bitmap answers by its rectangle, for its holder.
        auto pic = at(std::make_shared<Sprite>(), 700, 40);
        pic->setName("pic");
        auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(30, 20));
        bitmap->setName("bitmap");
        pic->addChild(bitmap);
        stage.addChild(pic);

        // Hit area among the children (hidden), with a pressable photo in front of it.
        auto lamp = at(box("lamp", 0, 0, 100, 80), 10, 100);
        auto bulb = box("bulb", 60, 0, 40, 40);
        bulb->setVisible(false);
        lamp->addChild(bulb);
        lamp->addChild(box("photo", 50, 30, 30, 30));
        lamp->setHitArea(bulb);
        stage.addChild(lamp);

        // Hit area off the tree: placed as if it were the object's child.
        auto camera = at(box("camera", 0, 0, 80, 80), 150, 100);
        camera->setHitArea(box("clickArea", 40, 40, 40, 40));
        stage.addChild(camera);

        // Hidden objects hide their whole branch.
        auto ghost = at(box("ghost", 0, 0, 60, 60), 250, 100);
        ghost->addChild(box("ghostChild", 0, 0, 10, 10));
        ghost->setVisible(false);
        stage.addChild(ghost);

        // A slot window showing content rows 50..90 at its origin.
        auto window = at(std::make_shared<Sprite>(), 350, 100);
        window->setName("window");
        window->setScrollRect(Rect{0, 50, 60, 40});
        window->addChild(box("note", 0, 55, 60, 100));
        stage.addChild(window);

        // Masks: one on the tree (in front, never hit itself), one off it.
        auto masked = at(box("masked", 0, 0, 100, 40), 450, 100);
        stage.addChild(masked);
        auto maskHolder = at(box("maskHolder", 0, 0, 50, 60), 450, 90);
        stage.addChild(maskHolder);
        masked->setMask(maskHolder);
        auto masked2 = at(box("masked2", 0, 0, 100, 40), 600, 100);
        auto looseMask = rectShape(0, 0, 50, 40);
        looseMask->setX(50);
        masked2->setMask(looseMask);
        stage.addChild(masked2);

        // Rotated, mirrored, and both through a parent; a collapsed one.
        auto rot = at(box("rot", 0, 0, 40, 10), 100, 300);
        rot->setRotation(90);
        stage.addChild(rot);
        auto mirror = at(box("mirror", 0, 0, 30, 20), 300, 300);
        mirror->setScaleX(-1);
        stage.addChild(mirror);
        auto turned = at(std::make_shared<Sprite>(), 500, 300);
        turned->setName("turned");
        turned->setRotation(180);
        turned->setScaleY(-1);
        turned->addChild(box("leaf", 10, 0, 20, 20));
        stage.addChild(turned);
        auto bin = at(box("bin", 0, 0, 40, 40), 700, 300);
        bin->setScale(0);
        stage.addChild(bin);

        // An empty layer on top with an unfilled path across everything.
        auto rewards = std::make_shared<Sprite>();
        rewards->setName("rewards");
        rewards->addChild(std::make_shared<Sprite>());
        auto line = std::make_shared<Shape>();
        line->graphics().moveTo(0, 0);
        line->graphics().lineTo(800, 600);
        line->graphics().lineTo(0, 600);
        rewards->addChild(line);
        stage.addChild(rewards);
    }
    ~HitScene() override { Trace::clear(); }

    Stage stage;
};

TEST_F(HitScene, TargetsUnderPoints) {
    struct Case {
        double x, y;
        const char* expect;
        const char* why;
    } cases[] = {
        {30, 30, "item", "alpha-0 fill is hit"},
        {103, 13, "back", "outside the circle, inside its box: passes to what is behind"},
        {130, 40, "person", "inside the drawn circle"},
        {175, 40, "stage", "nothing there"},
        {230, 30, "switch", "strips taking no input pass the press to the switch"},
        {350, 30, "floor", "strips pass to the floor's own sky shape"},
        {310, 20, "floor", "an enabled child of a branch closed to input is transparent too"},
        {425, 60, "stage", "a container that takes no input ignores its own pieces"},
        {435, 25, "hole", "its enabled child still takes input"},
        {550, 20, "panel", "content of a container closed to its children"},
        {600, 15, "panel", "a text field inside it too"},
        {710, 15, "title", "a text field is a target by its box"},
        {729, 59, "pic", "a bitmap is a piece of its holder"},
        {731, 50, "stage", "beside the bitmap"},
        {20, 110, "stage", "a hit area makes the object's own fills catch nothing"},
        {100, 110, "lamp", "the hidden hit area answers for the lamp"},
        {75, 135, "photo", "a child in front of the hit area stays pressable"},
        {160, 110, "stage", "outside a hit area that has no parent"},
        {210, 170, "camera", "a parentless hit area placed as a child"},
        {270, 120, "stage", "hidden"},
        {255, 105, "stage", "visible child of a hidden parent"},
        {360, 110, "note", "inside the scroll rectangle, content offset applied"},
        {360, 102, "stage", "inside the scroll rectangle, above the note's content"},
        {360, 145, "stage", "below the scroll rectangle, where the note's content would be"},
        {470, 120, "masked", "under the mask"},
        {520, 120, "stage", "masked out"},
        {470, 95, "stage", "the mask itself is never hit"},
        {620, 120, "stage", "masked out by a parentless mask"},
        {670, 120, "masked2", "under a parentless mask placed as a child"},
        {95, 330, "rot", "rotated 90 degrees"},
        {120, 305, "stage", "where the unrotated box would be"},
        {280, 310, "mirror", "mirrored"},
        {310, 310, "stage", "where the unmirrored box would be"},
        {480, 310, "leaf", "through a rotated and flipped parent"},
        {520, 310, "stage", "where the untransformed leaf would be"},
        {700, 300, "stage", "scaled to zero"},
        {700, 500, "stage", "nothing found"},
        {-5, 30, "stage", "outside the stage"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameAt(stage, c.x, c.y), c.expect) << "(" << c.x << ", " << c.y << ") " << c.why;
}

TEST_F(HitScene, FlagsAndHitAreasCountAtOnce) {
    auto* panel = static_cast<Sprite*>(stage.getChildByName("panel").get());
    panel->setMouseChildren(true);
    EXPECT_EQ(nameAt(stage, 550, 20), "slot");
    EXPECT_EQ(nameAt(stage, 600, 15), "label");
    panel->setMouseEnabled(false);
    panel->setMouseChildren(false);
    EXPECT_EQ(nameAt(stage, 550, 20), "stage");

    // A hit area on a container closed to its children: only the area answers.
    auto* lamp = static_cast<Sprite*>(stage.getChildByName("lamp").get());
    lamp->setMouseChildren(false);
    EXPECT_EQ(nameAt(stage, 75, 135), "lamp");   // photo, inside the area
    EXPECT_EQ(nameAt(stage, 60, 150), "stage");  // photo, outside the area
    lamp->setHitArea(nullptr);
    EXPECT_EQ(nameAt(stage, 20, 110), "lamp");
    // The former hit area is an ordinary hidden child again.
    EXPECT_EQ(nameAt(stage, 100, 110), "lamp");
    lamp->setMouseChildren(true);
    EXPECT_EQ(nameAt(stage, 100, 110), "lamp");  // bulb hidden: the lamp's own fill

    auto* masked = stage.getChildByName("masked").get();
    masked->setMask(nullptr);
    EXPECT_EQ(nameAt(stage, 520, 120), "masked");
    EXPECT_EQ(nameAt(stage, 470, 95), "maskHolder");  // no longer a mask
}

// Ten fingers test one tree many times a frame: a mask set or cleared
// between two tests counts in the second.
TEST(HitTest, AMaskSetBetweenHitTestsCountsAtOnce) {
    Stage stage(200, 200);
    auto under = box("under", 0, 0, 100, 100);
    auto over = box("over", 0, 0, 100, 100);
    stage.addChild(under);
    stage.addChild(over);
    EXPECT_EQ(nameAt(stage, 10, 10), "over");
    under->setMask(over);  // over only lends its shape now
    EXPECT_EQ(nameAt(stage, 10, 10), "under");
    under->setMask(nullptr);
    EXPECT_EQ(nameAt(stage, 10, 10), "over");
}

// Masks and hit areas count while the objects holding them are on the stage,
// whenever they were set, and no more once a holder is removed or gone.
TEST(HitTest, MasksAndHitAreasCountWhileTheirHoldersAreOnTheStage) {
    Stage stage(200, 200);
    auto holder = box("holder", 0, 0, 100, 100);
    auto keeper = box("keeper", 120, 0, 30, 30);
    auto lens = box("lens", 0, 0, 40, 40);
    auto pad = box("pad", 150, 150, 40, 40);
    holder->setMask(lens);  // set away from the stage
    keeper->setHitArea(pad);
    stage.addChild(lens);
    stage.addChild(pad);
    EXPECT_EQ(nameAt(stage, 10, 10), "lens");  // their holders are not on the stage yet
    EXPECT_EQ(nameAt(stage, 160, 160), "pad");

    auto group = std::make_shared<Sprite>();
    group->addChild(holder);
    group->addChild(keeper);
    stage.addChildAt(group, 0);
    EXPECT_EQ(nameAt(stage, 10, 10), "holder");  // lens only lends its shape
    EXPECT_EQ(nameAt(stage, 60, 60), "");        // masked out
    EXPECT_EQ(nameAt(stage, 160, 160), "keeper");

    group->removeChild(holder.get());
    EXPECT_EQ(nameAt(stage, 10, 10), "lens");
    group->addChild(holder);
    EXPECT_EQ(nameAt(stage, 10, 10), "holder");
    group->removeChild(keeper.get());
    keeper.reset();  // gone
    EXPECT_EQ(nameAt(stage, 160, 160), "pad");
}

TEST(HitTest, MasksInsideMasksAndCycles) {
    Stage stage(200, 200);
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 0, 0, 50, 100);
    auto c = rectShape(0, 0, 100, 50);
    b->setMask(c);  // b's fills count only in its top half
    a->setMask(b);
    stage.addChild(a);
    EXPECT_EQ(nameAt(stage, 10, 10), "a");
    EXPECT_EQ(nameAt(stage, 10, 70), "");  // b masked out there
    EXPECT_EQ(nameAt(stage, 70, 10), "");  // outside b
    b->setMask(a);                         // a cycle: treated as covering nothing, with a trace
    Trace::clear();
    EXPECT_EQ(PointerInput::hitTest(stage, {10, 10}), &stage);
    EXPECT_FALSE(Trace::lines().empty());
    Trace::clear();
    b->setMask(nullptr);  // the cycle would keep both alive
    EXPECT_EQ(PointerInput::hitTest(stage, {NAN, 10}), &stage);

    // A hit area that is the object's own parent is not honoured.
    auto inner = box("inner", 0, 0, 10, 10);
    stage.removeChildren();
    auto outer = box("outer", 100, 100, 50, 50);
    outer->addChild(inner);
    inner->setHitArea(outer);
    stage.addChild(outer);
    EXPECT_EQ(nameAt(stage, 5, 5), "inner");
    EXPECT_EQ(nameAt(stage, 120, 120), "outer");
    inner->setHitArea(nullptr);  // it would own its own parent
}

}  // namespace
