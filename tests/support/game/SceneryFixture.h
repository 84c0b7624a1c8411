#pragma once
// The sound item fixture with a fake device that the scenery reads (touch
// screen, system name), the "Lamp" reports the game activity would catch, and
// the day restored afterwards. Shared by the tests of the hall's scenery,
// lamps, night layer and tap toys.
#include <memory>
#include <string>
#include <vector>

#include "MouseTouch.h"
#include "SoundItemFixture.h"
#include "core/DayNightListener.h"
#include "events/ExEvent.h"
#include "rt/device/Device.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/BaseLamp.h"
#include "ui/base/DarkLayer.h"
#include "vo/LampData.h"

namespace testbed {

class SceneryFixture : public SoundItemFixture {
protected:
    SceneryFixture() {
        rt::Device::install(device);
        audio->setFallbackDuration(100);
        MouseTouch::init();
    }
    ~SceneryFixture() override {
        auto& flag = core::DayNightListener::getInstance();
        if (!flag.isDay()) flag.change();
        stage.removeChildren();
        rt::Device::install(nullptr);
    }

    // A press and a release at one point; tapAt unless told where.
    void tap(double x, double y) {
        press(kMouse, x, y);
        release(kMouse, x, y);
    }
    void tap(const rt::Point& p) { tap(p.x, p.y); }
    void tap() { tap(tapAt); }

    // A registered class made by name, named and put into the scene at placeAt.
    template <class T = rt::MovieClip>
    std::shared_ptr<T> add(const std::string& cls, const std::string& name = "") {
        auto view = rt::ClassRegistry::createAs<T>(cls);
        EXPECT_NE(view, nullptr) << cls;
        if (!view) return view;
        view->setName(name);
        view->setPosition(placeAt.x, placeAt.y);
        scene->addChild(view);
        return view;
    }

    // From here on the scene keeps the "Lamp" reports in lamps and opens or
    // closes the lamp's hole in nightHoles(), as the game activity does.
    void catchLampReports() {
        scene->listen(
            ui::base::BaseLamp::LAMP,
            [this](rt::Event& e) {
                auto* ex = dynamic_cast<events::ExEvent*>(&e);
                const auto* data = ex ? ex->data<vo::LampData>() : nullptr;
                ASSERT_NE(data, nullptr);
                lamps.push_back(*data);
                if (auto* holes = nightHoles()) holes->showHole(data->str, data->visible);
            },
            nullptr);
    }
    // The night layer whose holes the lamps open; none unless a test has one.
    virtual ui::base::DarkLayer* nightHoles() { return nullptr; }

    std::shared_ptr<rt::FakeDevice> device = std::make_shared<rt::FakeDevice>();
    rt::Point tapAt;
    rt::Point placeAt;
    std::vector<vo::LampData> lamps;
};

}  // namespace testbed
