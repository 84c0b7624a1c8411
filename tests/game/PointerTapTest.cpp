/*
 * Checks when a press and release count as a tap, and how mouse and touch input are brought under
 * the same event names and ids. The fixture replaces clock and device, so hold times and platform
 * are set by the test. A press goes through PointerInput to the stage and on to the listeners on
 * the button, which call the Owner or a lambda. The device must be described before
 * MouseTouch::init, which chooses the mode from it. Mode, screen size and stage pointer are
 * global, so the fixture puts them back or clears them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MouseClick.h"
#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/time/Clock.h"
#include "vo/GameData.h"

using rt::PointerEvent;

namespace {

constexpr int64_t kMouse = rt::kMousePointerId;

// Collects the points of the taps it is told about. It is an rt::Object whose destruction a
// MouseClick has to notice, as the orphan case shows.
class Owner : public rt::Object {
public:
    void onTap(const rt::Point& p) { taps.push_back(p); }
    std::vector<rt::Point> taps;
};

// A 960 x 540 stage (uniform scale 0.5) with a 100 x 100 button at the origin.
class PointerTest : public ::testing::Test {
protected:
    PointerTest() : stage(960, 540), input(stage) {
        // Read before init below overwrites it, so that the destructor can restore the mode found
        // at the start.
        wasNative = MouseTouch::isNative;
        rt::Clock::install(clock);
        rt::Device::install(device);
        MouseTouch::init();
        vo::GameData::stage = &stage;
        auto& screen = controller::ScreenSolution::getInstance();
        // Width and height are kept in a Point as x and y; they have to be saved before update
        // replaces them.
        saved = {screen.curW, screen.curH};
        screen.update(960, 540);
        button = std::make_shared<rt::Sprite>();
        button->graphics().beginFill(0x808080);
        button->graphics().drawRect(0, 0, 100, 100);
        stage.addChild(button);
    }
    ~PointerTest() override {
        controller::ScreenSolution::getInstance().update(saved.x, saved.y);
        // Cleared while the stage member still exists: members die only after this body, so the
        // global never points to a dead stage.
        vo::GameData::stage = {};
        MouseTouch::isNative = wasNative;
        rt::Device::install(nullptr);
        rt::Clock::install(nullptr);
    }

    // Describes the device first and then runs init again, since the mode follows from both the
    // touch flag and the system text.
    void useTouch(bool touch, const char* os = "Linux x86_64") {
        device->touch = touch;
        device->osText = os;
        MouseTouch::init();
    }
    void press(int64_t id, double x, double y) {
        input.press(id, x, y);
        // Input is queued until deliver, so without this call the listeners would see nothing.
        input.deliver();
    }
    void release(int64_t id, double x, double y, uint32_t afterMs) {
        // The clock moves before the release, which makes afterMs the time since the previous
        // event.
        clock->advance(afterMs);
        input.release(id, x, y);
        input.deliver();
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    std::shared_ptr<rt::FakeDevice> device = std::make_shared<rt::FakeDevice>();
    // Has to stay above input, which is constructed from it and must be destroyed first.
    rt::Stage stage;
    rt::PointerInput input;
    std::shared_ptr<rt::Sprite> button;
    Owner owner;
    rt::Point saved;
    bool wasNative = false;
};

TEST_F(PointerTest, TapLimitsInDesignUnits) {
    struct Case {
        double dx;
        uint32_t ms;
        bool tap;
    };
    // At scale 0.5 a pixel is two design units. Both limits are exclusive: 28 units is a tap and
    // 30 is not, 199 ms is a tap and 200 is not.
    const Case cases[] = {
        {14, 150, true},   // 28 design units
        {15, 150, false},  // 30 design units
        {0, 199, true},   {0, 200, false}, {0, 900, false},
    };
    MouseClick click(button.get(), &Owner::onTap, &owner);
    for (const Case& c : cases) {
        owner.taps.clear();
        press(kMouse, 50, 50);
        release(kMouse, 50 + c.dx, 50, c.ms);
        EXPECT_EQ(owner.taps.size(), c.tap ? 1u : 0u) << c.dx << " px after " << c.ms << " ms";
    }
    // Close and quick but off the view: a tap, called with the release point.
    owner.taps.clear();
    press(kMouse, 95, 50);
    // Ends 5 px beyond the button's right edge. 10 px are 20 design units and 50 ms is quick, so
    // it still counts; the point passed on is in stage pixels, not design units.
    release(kMouse, 105, 50, 50);
    ASSERT_EQ(owner.taps.size(), 1u);
    EXPECT_EQ(owner.taps[0], (rt::Point{105, 50}));
    // The line shows the 50 ms held against the limit of 200, then the 20 units moved against the
    // limit of 30.
    EXPECT_EQ(rt::Trace::lines().back(), "[MouseClick] mouseTouch,50,200,20,30");
}

TEST_F(PointerTest, OnlyTheSamePointerEndsTheWait) {
    // The mode is switched before the MouseClick is made, as the event names to listen for depend
    // on it.
    useTouch(true);
    ASSERT_TRUE(MouseTouch::isNative);
    ASSERT_EQ(input.mode(), rt::PointerInput::Mode::Touch);
    MouseClick click(button.get(), &Owner::onTap, &owner);
    press(1, 50, 50);
    press(2, 300, 300);        // another finger, off the view
    release(2, 300, 300, 20);  // ignored
    EXPECT_TRUE(owner.taps.empty());
    // 40 ms after its own press and 4 design units away, so finger 1 still makes a tap after
    // finger 2 has come and gone.
    release(1, 52, 50, 20);
    EXPECT_EQ(owner.taps.size(), 1u);
}

TEST_F(PointerTest, SecondPressReplacesTheFirst) {
    useTouch(true);
    MouseClick click(button.get(), &Owner::onTap, &owner);
    press(1, 20, 20);
    press(2, 60, 60);
    // Unmoved and after only 10 ms, this would be a tap if the first press were still waited for.
    release(1, 20, 20, 10);  // the first finger no longer counts
    EXPECT_TRUE(owner.taps.empty());
    release(2, 60, 60, 10);
    EXPECT_EQ(owner.taps.size(), 1u);
}

TEST_F(PointerTest, NothingAfterDestroyOrWhenTheOwnerIsGone) {
    MouseClick click(button.get(), &Owner::onTap, &owner);
    press(kMouse, 50, 50);
    // Destroyed between press and release: the wait already begun has to be dropped as well, not
    // just later presses.
    click.destroy();
    release(kMouse, 50, 50, 10);
    EXPECT_TRUE(owner.taps.empty());

    auto gone = std::make_unique<Owner>();
    MouseClick orphan(button.get(), &Owner::onTap, gone.get());
    // The owner dies before the press, while the MouseClick and its listener on the button live
    // on.
    gone.reset();
    press(kMouse, 50, 50);
    release(kMouse, 50, 50, 10);  // must not reach the dead owner
    EXPECT_TRUE(owner.taps.empty());
}

TEST_F(PointerTest, TouchModeMapsMouseNames) {
    const std::pair<const char*, const char*> map[] = {
        {PointerEvent::MOUSE_DOWN, PointerEvent::TOUCH_BEGIN}, {PointerEvent::MOUSE_MOVE, PointerEvent::TOUCH_MOVE},
        {PointerEvent::MOUSE_UP, PointerEvent::TOUCH_END},     {PointerEvent::CLICK, PointerEvent::TOUCH_TAP},
        {PointerEvent::ROLL_OUT, PointerEvent::TOUCH_OUT},     {PointerEvent::ROLL_OVER, PointerEvent::TOUCH_OVER},
    };
    useTouch(true);
    EXPECT_EQ(rt::Trace::lines().back(), "MultiTouch 启用");
    for (auto& [mouse, touch] : map) EXPECT_EQ(MouseTouch::eventName(mouse), touch);
    std::vector<int> ids;
    MouseTouch::listen(
        button.get(), PointerEvent::MOUSE_DOWN, [&](rt::Event& e) { ids.push_back(MouseTouch::getTouchID(e)); },
        &owner);
    press(1, 10, 10);
    EXPECT_EQ(ids, (std::vector<int>{1}));

    // Going back to the mouse must undo the mapping, so each mouse name is returned unchanged.
    useTouch(false);
    EXPECT_FALSE(MouseTouch::isNative);
    for (auto& [mouse, touch] : map) EXPECT_EQ(MouseTouch::eventName(mouse), mouse);
}

TEST_F(PointerTest, WindowsWithATouchScreenUsesTheMouse) {
    // The touch flag is set, yet the Windows text outweighs it.
    useTouch(true, "Windows 10");
    EXPECT_FALSE(MouseTouch::isNative);
    EXPECT_EQ(input.mode(), rt::PointerInput::Mode::Mouse);
    std::vector<int> ids;
    MouseTouch::listen(
        button.get(), PointerEvent::MOUSE_DOWN, [&](rt::Event& e) { ids.push_back(MouseTouch::getTouchID(e)); },
        &owner);
    press(kMouse, 10, 10);
    // In mouse mode the listener gets the fixed id -9999, where touch mode passed on the finger's
    // own id.
    EXPECT_EQ(ids, (std::vector<int>{-9999}));
}

}  // namespace
