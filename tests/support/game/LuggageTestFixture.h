#pragma once
// The item stage with the hall's luggage art and classes, a recording mixer
// and analytics: shared by the suitcase, trolley, counter and belt tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "SoundItemFixture.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/ViewAndSound.h"
#include "rt/assets/Library.h"
#include "rt/device/Analytics.h"
#include "rt/registry/ClassRegistry.h"
#include "vo/Constant.h"

namespace testbed {

class LuggageFixture : public SoundItemFixture {
protected:
    static void SetUpTestSuite() {
        if (!rt::ClassRegistry::has("ui.shiwai.Package1")) game::registerGameClasses();
        // Only the luggage art: other suites bring their own documents.
        if (!rt::Library::instance().has("ui.shiwai.Package1"))
            rt::Library::instance().loadFile(std::string(ASSETS_DIR) + "/document/hall-luggage.json");
    }

    LuggageFixture() {
        audio->setFallbackDuration(5000);
        rt::Analytics::install(analytics);
    }
    ~LuggageFixture() override {
        controller::sound::SoundCtrller::getInstance().stopAllFxs();
        controller::sound::ViewAndSound::getInstance().removeItemById("FX_TRANS_BELT");
        rt::Analytics::install(nullptr);
    }

    // A registered class made by name and put into parent at (x, y).
    template <class T>
    std::shared_ptr<T> make(const std::string& cls, rt::Container& parent, double x, double y) {
        auto obj = std::dynamic_pointer_cast<T>(rt::ClassRegistry::create(cls));
        EXPECT_NE(obj, nullptr) << cls;
        if (!obj) return nullptr;
        obj->setPosition(x, y);
        parent.addChild(obj);
        return obj;
    }

    std::shared_ptr<rt::FakeAnalytics> analytics = std::make_shared<rt::FakeAnalytics>();
};

}  // namespace testbed
