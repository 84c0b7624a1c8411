// A run of the ad flow on a played device: a virtual clock, a memory store,
// the fake ad extension, a fake dialog and URL opener, a stage with the frame
// clock running on it.
#pragma once
#include <memory>
#include <string>

#include "FrameRunFixture.h"
#include "controller/GDTController.h"
#include "controller/ane/AirGDT.h"
#include "rt/app/Quit.h"
#include "rt/device/Device.h"
#include "rt/device/Dialog.h"
#include "rt/device/UrlOpener.h"
#include "rt/ext/Extension.h"
#include "rt/store/Store.h"

namespace adtest {

// The manufacturer text that the ad flow takes for an Android device; tests that want the opposite
// overwrite manufacturerText.
constexpr const char* kAndroid = "Android Linux";

// Each fake is both installed globally, where the code under test finds it, and kept in a member,
// where a test can steer it and read what it recorded.
class AdFixture : public gametest::FrameRunFixture {
protected:
    void SetUp() override {
        FrameRunFixture::SetUp();
        store = std::make_shared<rt::MemoryStore>();
        rt::Store::install(store);
        device = std::make_shared<rt::FakeDevice>();
        device->manufacturerText = kAndroid;
        rt::Device::install(device);
        extensions = std::make_shared<rt::FakeExtensions>();
        ext = extensions->add(controller::ane::AirGDT::EXTENSION_ID);
        rt::Extensions::install(extensions);
        dialog = std::make_shared<rt::FakeDialog>();
        rt::Dialog::install(dialog);
        opener = std::make_shared<rt::RecordingUrlOpener>();
        rt::UrlOpener::install(opener);
        // Counts quit requests instead of ending the test process. The lambda holds this fixture,
        // so TearDown has to take it out again.
        rt::setQuitHandler([this] { ++quits; });
        startStage();
        // Both singletons outlive a test. Dropping them after the fakes and the stage are in place
        // makes the next getInstance() start with this test's surroundings.
        controller::ane::AirGDT::resetInstance();
        controller::GDTController::resetInstance();
        markTrace();
    }

    // Undoes SetUp backwards: the singletons go first, while the stage and services they use are
    // still there, and the base comes last.
    void TearDown() override {
        controller::GDTController::resetInstance();
        controller::ane::AirGDT::resetInstance();
        stopStage();
        rt::setQuitHandler(nullptr);
        rt::UrlOpener::install(nullptr);
        rt::Dialog::install(nullptr);
        rt::Extensions::install(nullptr);
        rt::Device::install(nullptr);
        rt::Store::install(nullptr);
        FrameRunFixture::TearDown();
    }

    int calls(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto& c : ext->calls()) n += c.name == name;
        return n;
    }
    // Plays a report from the native side; the payload is a JSON text. The flow acts on it in a
    // later frame, so tests run one before they check.
    void report(const std::string& level) { ext->emit("ads", level); }

    std::shared_ptr<rt::MemoryStore> store;
    std::shared_ptr<rt::FakeDevice> device;
    std::shared_ptr<rt::FakeExtensions> extensions;
    std::shared_ptr<rt::FakeExtension> ext;
    std::shared_ptr<rt::FakeDialog> dialog;
    std::shared_ptr<rt::RecordingUrlOpener> opener;
    int quits = 0;
};

}  // namespace adtest
