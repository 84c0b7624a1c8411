/*
 * Checks how raw presses, moves and releases become mouse or touch events on display objects.
 * Input is queued first and turned into events by deliver(), which finds the target of each event
 * at that moment. The events bubble to the stage, where the fixture writes them down as text, so
 * an expected log proves both what was sent and that nothing else was. Every test gets its own
 * stage, input and log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/time/Clock.h"

using namespace rt;

namespace {

// Appears in the logs as -9999.
constexpr int64_t kMouse = kMousePointerId;

// The filled rectangle is what the pointer can hit, and the name is what the log shows for it.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setPosition(x, y);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

const char* kAllTypes[] = {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_MOVE,  PointerEvent::MOUSE_UP,
                           PointerEvent::CLICK,      PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_MOVE,
                           PointerEvent::TOUCH_END,  PointerEvent::TOUCH_TAP};

// A stage with a button and another object beside it; the stage logs every
// pointer event it hears as "type target id x,y".
class Pointers : public ::testing::Test {
protected:
    // The button covers x 0 to 50 and the other object x 100 to 150, both down to y = 50. A point
    // such as 170,10 is therefore bare stage. The listeners sit on the stage alone and rely on
    // bubbling, so an event stopped below it is not logged.
    Pointers() : stage(200, 100), input(stage) {
        stage.setName("stage");
        button = box("button", 0, 0, 50, 50);
        other = box("other", 100, 0, 50, 50);
        stage.addChild(button);
        stage.addChild(other);
        for (const char* type : kAllTypes) stage.listen(type, [this](Event& e) { log.push_back(describe(e)); });
    }

    static std::string describe(Event& e) {
        // Unchecked, so this may only be given pointer events. Whole coordinates print without
        // decimals, which is why the expected lines read 10,10.
        auto& p = static_cast<PointerEvent&>(e);
        auto* t = dynamic_cast<DisplayObject*>(p.target());
        std::ostringstream s;
        s << p.type() << ' ' << (t ? t->name() : "?") << ' ' << p.pointerId << ' ' << p.stageX << ',' << p.stageY;
        return s.str();
    }

    // Declared before `input`, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    Stage stage;
    PointerInput input;
    // The fixture shares ownership of both boxes with the stage. A test that wants a box destroyed
    // has to drop it in both places.
    std::shared_ptr<Sprite> button, other;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A click or tap is sent only when the release lands on the object that was pressed. Pressing at
// 10,10 and releasing at 110,10 ends on the other object, so there is none; going back to 20,10
// before releasing brings it back. A point outside the stage, such as -30,20, goes to the stage
// itself.
TEST_F(Pointers, EventsPerModeGoToWhatIsUnderThePointerThen) {
    struct Step {
        char kind;  // p(ress), m(ove), r(elease)
        int64_t id;
        double x, y;
    };
    struct Case {
        const char* name;
        PointerInput::Mode mode;
        std::vector<Step> steps;
        Log expect;
    } cases[] = {
        {"click on the pressed object",
         PointerInput::Mode::Mouse,
         {{'p', kMouse, 10, 10}, {'r', kMouse, 12, 10}},
         {"mouseDown button -9999 10,10", "mouseUp button -9999 12,10", "click button -9999 12,10"}},
        {"release elsewhere: no click",
         PointerInput::Mode::Mouse,
         {{'p', kMouse, 10, 10}, {'m', kMouse, 110, 10}, {'r', kMouse, 110, 10}},
         {"mouseDown button -9999 10,10", "mouseMove other -9999 110,10", "mouseUp other -9999 110,10"}},
        {"back over the pressed object: click",
         PointerInput::Mode::Mouse,
         {{'p', kMouse, 10, 10}, {'m', kMouse, 110, 10}, {'m', kMouse, 20, 10}, {'r', kMouse, 20, 10}},
         {"mouseDown button -9999 10,10", "mouseMove other -9999 110,10", "mouseMove button -9999 20,10",
          "mouseUp button -9999 20,10", "click button -9999 20,10"}},
        {"release outside the window reaches the stage",
         PointerInput::Mode::Mouse,
         {{'p', kMouse, 10, 10}, {'m', kMouse, -30, 20}, {'r', kMouse, -30, 20}},
         {"mouseDown button -9999 10,10", "mouseMove stage -9999 -30,20", "mouseUp stage -9999 -30,20"}},
        {"hover moves, each its own event",
         PointerInput::Mode::Mouse,
         {{'m', kMouse, 10, 10}, {'m', kMouse, 11, 10}, {'m', kMouse, 110, 10}, {'m', kMouse, 170, 10}},
         {"mouseMove button -9999 10,10", "mouseMove button -9999 11,10", "mouseMove other -9999 110,10",
          "mouseMove stage -9999 170,10"}},
        {"double press and double release count once",
         PointerInput::Mode::Mouse,
         {{'p', kMouse, 10, 10}, {'p', kMouse, 110, 10}, {'r', kMouse, 10, 10}, {'r', kMouse, 10, 10}},
         {"mouseDown button -9999 10,10", "mouseUp button -9999 10,10", "click button -9999 10,10"}},
        {"fingers send nothing in mouse mode",
         PointerInput::Mode::Mouse,
         {{'p', 7, 10, 10}, {'m', 7, 110, 10}, {'r', 7, 110, 10}},
         {}},
        {"touch mode: the mouse is touch point -9999 while down",
         PointerInput::Mode::Touch,
         {{'m', kMouse, 10, 10}, {'p', kMouse, 10, 10}, {'m', kMouse, 11, 10}, {'r', kMouse, 11, 10}},
         {"touchBegin button -9999 10,10", "touchMove button -9999 11,10", "touchEnd button -9999 11,10",
          "touchTap button -9999 11,10"}},
        {"touch mode: a finger",
         PointerInput::Mode::Touch,
         {{'m', 5, 10, 10}, {'p', 5, 10, 10}, {'m', 5, 110, 10}, {'r', 5, 110, 10}, {'m', 5, 10, 10}},
         {"touchBegin button 1 10,10", "touchMove other 1 110,10", "touchEnd other 1 110,10"}},
    };
    // All cases share one input object, so each has to end with nothing held down, or the next
    // would start with a stale press.
    for (const auto& c : cases) {
        log.clear();
        input.setMode(c.mode);
        for (const Step& s : c.steps) {
            // A press while the same pointer is already down is dropped, and so is a release while
            // it is up. In the double press case the second press at 110,10 leaves no trace: one
            // down, one up and one click, all at 10,10.
            if (s.kind == 'p') input.press(s.id, s.x, s.y);
            // In touch mode a move counts only between press and release. Finger 5 moves before
            // and after its touch, and neither move is logged.
            if (s.kind == 'm') input.move(s.id, s.x, s.y);
            if (s.kind == 'r') input.release(s.id, s.x, s.y);
        }
        input.deliver();
        EXPECT_EQ(log, c.expect) << c.name;
    }
}

TEST_F(Pointers, ReleaseAllGivesExactlyOneReleaseAtTheLastPoint) {
    input.press(kMouse, 10, 10);
    input.deliver();
    input.move(kMouse, 110, 20);
    // Releases at the newest queued point, 110,20, not at the delivered one, 10,10. The button was
    // pressed and the other object is under the release, so no click follows. The late release
    // finds nothing down and is ignored.
    input.releaseAll();             // focus lost
    input.release(kMouse, 10, 10);  // the platform's own release, too late
    input.releaseAll();
    input.deliver();
    EXPECT_EQ(log, (Log{"mouseDown button -9999 10,10", "mouseMove other -9999 110,20", "mouseUp other -9999 110,20"}));

    // Presses not yet delivered are released too; touches cancelled together.
    log.clear();
    input.setMode(PointerInput::Mode::Touch);
    input.press(41, 10, 10);
    input.deliver();
    // Still in the queue when everything is released. Its begin must be sent all the same, ahead
    // of its end, or listeners would get an end without a begin.
    input.press(42, 110, 10);
    input.releaseAll();
    input.release(41, 10, 10);
    input.deliver();
    EXPECT_EQ(log, (Log{"touchBegin button 1 10,10", "touchBegin other 2 110,10", "touchEnd button 1 10,10",
                        "touchTap button 1 10,10", "touchEnd other 2 110,10", "touchTap other 2 110,10"}));
    log.clear();
    // With nothing down there is nothing to release, so no event may come.
    input.releaseAll();
    input.deliver();
    EXPECT_TRUE(log.empty());
}

// Platform ids are mapped in order of pressing: 1000 becomes 1, 0 becomes 2 and 77 becomes 3,
// while the mouse keeps -9999. Releasing 1000 frees 1, so 555 gets 1 and not 4.
TEST_F(Pointers, TouchIdsAreSmallPositiveUniqueAndReused) {
    input.setMode(PointerInput::Mode::Touch);
    input.press(1000, 10, 10);
    input.press(0, 110, 10);  // a platform id of 0 still maps to a positive id
    input.press(kMouse, 170, 10);
    input.press(77, 20, 20);
    input.move(0, 120, 10);
    input.move(1000, 11, 10);
    input.release(1000, 11, 10);
    input.press(555, 30, 30);  // takes the freed id
    input.release(0, 120, 10);
    input.deliver();
    EXPECT_EQ(log, (Log{"touchBegin button 1 10,10", "touchBegin other 2 110,10", "touchBegin stage -9999 170,10",
                        "touchBegin button 3 20,20", "touchMove other 2 120,10", "touchMove button 1 11,10",
                        "touchEnd button 1 11,10", "touchTap button 1 11,10", "touchBegin button 1 30,30",
                        "touchEnd other 2 120,10", "touchTap other 2 120,10"}));
}

TEST_F(Pointers, QueuedInputArrivesOnlyThroughDeliverInOrderAndOnce) {
    input.press(kMouse, 10, 10);
    input.move(kMouse, 20, 10);
    input.release(kMouse, 20, 10);
    EXPECT_TRUE(input.hasQueued());
    EXPECT_TRUE(log.empty());

    // Input queued and deliveries asked for by listeners wait their turn.
    button->listen(PointerEvent::MOUSE_DOWN, [&](Event&) {
        // Runs inside deliver(). The nested call must neither send the remaining events early nor
        // let this move in among them, so the move to 20,10 is still the next event and 110,10
        // waits for the following delivery.
        input.move(kMouse, 110, 10);
        input.deliver();
    });
    input.deliver();
    EXPECT_TRUE(input.hasQueued());  // the listener's move
    EXPECT_EQ(log, (Log{"mouseDown button -9999 10,10", "mouseMove button -9999 20,10", "mouseUp button -9999 20,10",
                        "click button -9999 20,10"}));
    log.clear();
    input.deliver();
    EXPECT_EQ(log, (Log{"mouseMove other -9999 110,10"}));
    log.clear();
    input.deliver();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(input.hasQueued());

    // In whole frames: the loop's input step delivers.
    auto clock = std::make_shared<VirtualClock>();
    // The clock is shared by the whole process. The loop lives in an inner scope so that it is
    // gone before the clock is taken away again.
    Clock::install(clock);
    {
        FrameLoop loop(stage);
        loop.setInputHook([&] { input.deliver(); });
        input.move(kMouse, 170, 10);
        EXPECT_TRUE(log.empty());
        loop.runFrame();
    }
    Clock::install(nullptr);
    EXPECT_EQ(log, (Log{"mouseMove stage -9999 170,10"}));
}

TEST_F(Pointers, StageCaptureHearsPressesBeforeTheTargetStopsThem) {
    Log order;
    stage.listen(
        PointerEvent::MOUSE_DOWN, [&](Event& e) { order.push_back("stage capture " + describe(e)); }, nullptr, true);
    button->listen(PointerEvent::MOUSE_DOWN, [&](Event& e) {
        order.push_back("button");
        e.stopPropagation();
    });
    input.press(kMouse, 10, 10);
    input.release(kMouse, 10, 10);
    input.deliver();
    EXPECT_EQ(order, (Log{"stage capture mouseDown button -9999 10,10", "button"}));
    // The stopped press never bubbled; the release and click did.
    EXPECT_EQ(log, (Log{"mouseUp button -9999 10,10", "click button -9999 10,10"}));
}

TEST_F(Pointers, FlagsAndTreeChangesCountFromTheNextEvent) {
    // All three inputs are queued before the button is switched off, yet only the press reaches
    // it, because the target is looked up as each event is sent. The release then lands on the
    // stage, so there is no click.
    ListenerId off = button->listen(PointerEvent::MOUSE_DOWN, [&](Event&) { button->setMouseEnabled(false); });
    input.press(kMouse, 10, 10);
    input.move(kMouse, 11, 10);
    input.release(kMouse, 11, 10);
    input.deliver();
    EXPECT_EQ(log, (Log{"mouseDown button -9999 10,10", "mouseMove stage -9999 11,10", "mouseUp stage -9999 11,10"}));

    // A release listener that drops the target's last owner: the click still
    // reaches it, and nothing touches freed memory.
    button->unlisten(off);
    button->setMouseEnabled(true);
    bool clicked = false;
    button->listen(PointerEvent::CLICK, [&](Event&) { clicked = true; });
    button->listen(PointerEvent::MOUSE_UP, [&](Event&) {
        // Removes the stage's share, and the reset below removes the fixture's, so only the input
        // code still keeps the button alive. The log shows this release, but not the click: by
        // then the button has no parent to bubble to, and only its own listener hears it.
        stage.removeChild(button.get());
        button.reset();
    });
    log.clear();
    input.press(kMouse, 10, 10);
    input.release(kMouse, 10, 10);
    input.deliver();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(log, (Log{"mouseDown button -9999 10,10", "mouseUp button -9999 10,10"}));
}

TEST_F(Pointers, LocalCoordinatesOfTheTarget) {
    button->setPosition(20, 10);
    button->setScale(2);
    // Start at -1 so that a listener that never ran would fail the checks. The point is shifted
    // and then unscaled: (30 - 20) / 2 = 5 and (30 - 10) / 2 = 10.
    double lx = -1, ly = -1;
    button->listen(PointerEvent::MOUSE_DOWN, [&](Event& e) {
        lx = static_cast<PointerEvent&>(e).localX;
        ly = static_cast<PointerEvent&>(e).localY;
    });
    input.press(kMouse, 30, 30);
    input.deliver();
    EXPECT_DOUBLE_EQ(lx, 5);
    EXPECT_DOUBLE_EQ(ly, 10);
}

}  // namespace
