#pragma once
// A stage on the virtual clock with the services items use: the frame clock,
// pointer input, the screen model. Shared by the item and drop-target tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MouseTouch.h"
#include "controller/ScreenSolution.h"
#include "core/Ticker.h"
#include "events/DragEvent.h"
#include "rt/anim/Tweens.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Clock.h"
#include "ui/base/InteractiveObj.h"
#include "vo/GameData.h"
#include "vo/TouchedPointItem.h"

namespace testbed {

// Records the drag events that bubble up to it.
class DragProbe : public rt::Object {
public:
    struct Seen {
        std::string type;
        std::shared_ptr<vo::TouchedPointItem> record;
        ui::base::IDropHandler* lastHandler;
    };
    void onDrag(events::DragEvent& e) { seen.push_back({e.type(), e.touchedPointItem, e.lastHandler}); }
    void watch(rt::EventDispatcher& on) {
        on.addEventListener(events::DragEvent::DRAG_START, this, &DragProbe::onDrag);
        on.addEventListener(events::DragEvent::DRAG_DROP, this, &DragProbe::onDrag);
    }
    size_t count(const std::string& type) const {
        size_t n = 0;
        for (auto& s : seen) n += s.type == type;
        return n;
    }
    std::vector<Seen> seen;
};

// An item of a given drawn size, origin at its foot centre, that keeps what
// it was told.
class ProbeItem : public ui::base::InteractiveObj {
public:
    explicit ProbeItem(double width = 100, double height = 100, int32_t itemType = 0) {
        setClassName("testbed.ProbeItem");
        type = itemType;
        auto art = std::make_shared<rt::Shape>();
        art->graphics().beginFill(0xff8800);
        art->graphics().drawRect(-width / 2, -height, width, height);
        art->graphics().endFill();
        addChild(art);
    }
    void doAction(const vo::ItemAction& action) override {
        InteractiveObj::doAction(action);
        actions.push_back(action.type);
    }
    bool canBreakup() override { return breakable; }
    void breakup() override {
        InteractiveObj::breakup();
        ++breakups;
    }
    void reset() override { ++resets; }

    std::vector<std::string> actions;
    bool breakable = false;
    int breakups = 0;
    int resets = 0;
};

class ItemFixture : public ::testing::Test {
protected:
    static constexpr int64_t kMouse = rt::kMousePointerId;

    ItemFixture() : stage(1920, 1080), loop(stage), input(stage) {
        rt::Clock::install(clock);
        clock->set(1000);
        wasNative_ = MouseTouch::isNative;
        MouseTouch::isNative = false;
        vo::GameData::stage = &stage;
        auto& screen = controller::ScreenSolution::getInstance();
        savedSize_ = {screen.curW, screen.curH};
        screen.update(1920, 1080);
        core::Ticker::getInstance().init(stage);
        rt::Trace::clear();
        scene = std::make_shared<rt::Sprite>();
        scene->setName("scene");
        stage.addChild(scene);
        probe.watch(*scene);
    }
    ~ItemFixture() override {
        stage.removeChildren();
        rt::Tweens::killAll();
        core::Ticker::getInstance().setPaused(false);
        controller::ScreenSolution::getInstance().update(savedSize_.x, savedSize_.y);
        vo::GameData::stage = {};
        vo::GameData::dragLayer = {};
        MouseTouch::isNative = wasNative_;
        rt::Clock::install(nullptr);
        rt::Trace::clear();
    }

    // Before any item is made: fingers instead of the mouse.
    void useTouch() {
        auto device = std::make_shared<rt::FakeDevice>();
        device->touch = true;
        device->osText = "Linux x86_64";
        rt::Device::install(device);
        MouseTouch::init();
        rt::Device::install(nullptr);
        input.setMode(rt::PointerInput::Mode::Touch);
    }

    // One frame of dt ms (the frame clock ticks dt, the items step dt).
    void frame(uint32_t dt = 42) {
        clock->advance(dt);
        loop.runFrame();
    }
    void frames(int n, uint32_t dt = 42) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    void press(int64_t id, double x, double y) {
        input.press(id, x, y);
        input.deliver();
    }
    void move(int64_t id, double x, double y) {
        input.move(id, x, y);
        input.deliver();
    }
    void release(int64_t id, double x, double y) {
        input.release(id, x, y);
        input.deliver();
    }

    // Some line of the debug trace contains part.
    static bool traced(const std::string& part) {
        for (const auto& line : rt::Trace::lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Lets go of item with its origin at a point of target (in target's
    // coordinates), as a drop there would; true when target took it.
    template <class Target>
    bool dropAt(Target& target, const std::shared_ptr<ui::base::InteractiveObj>& item, double lx, double ly) {
        if (!item->parent()) scene->addChild(item);
        rt::Point p = item->parent()->globalToLocal(target.localToGlobal({lx, ly}));
        item->setPosition(p.x, p.y);
        vo::TouchedPointItem record(item.get());
        if (target.findHandler(record) != &target) return false;
        target.handleDrop(record);
        return true;
    }

    // A registered class made by name and put into the scene at (x, y);
    // null (and a failure) when the class is unknown.
    template <class T>
    std::shared_ptr<T> placeClass(const std::string& cls, double x, double y) {
        auto view = rt::ClassRegistry::createAs<T>(cls);
        EXPECT_NE(view, nullptr) << cls;
        if (!view) return view;
        view->setPosition(x, y);
        scene->addChild(view);
        return view;
    }

    template <class T = ProbeItem, class... Args>
    std::shared_ptr<T> addItem(rt::Container& parent, double x, double y, Args&&... args) {
        auto item = std::make_shared<T>(std::forward<Args>(args)...);
        item->setPosition(x, y);
        parent.addChild(item);
        return item;
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    rt::Stage stage;
    rt::FrameLoop loop;
    rt::PointerInput input;
    std::shared_ptr<rt::Sprite> scene;
    DragProbe probe;

private:
    bool wasNative_ = false;
    rt::Point savedSize_;
};

}  // namespace testbed
