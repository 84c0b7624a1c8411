/*
 * Covers looking up native extensions by id and talking to them through calls and status events. A
 * desktop lookup gives null and a trace line naming the id. The fake registry hands out scripted
 * extensions whose statuses wait in the main queue until it is drained.
 */
#include <gtest/gtest.h>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/ext/Extension.h"

using namespace rt;
using nlohmann::json;

TEST(Ext, DesktopHasNoExtensions) {
    for (auto id : {"com.example.ads", "com.example.storechannel"}) {
        Trace::clear();
        EXPECT_EQ(Extensions::instance().create(id), nullptr);
        ASSERT_EQ(Trace::lines().size(), 1u);
        EXPECT_NE(Trace::lines()[0].find(id), std::string::npos);
    }
    Trace::clear();
}

TEST(Ext, FakeRecordsCallsAndReportsScriptedStatusesBetweenFrames) {
    MainQueue::drain();
    auto fakes = std::make_shared<FakeExtensions>();
    auto ads = fakes->add("com.example.ads");
    // Scripted results come back as given: this is the JSON string "true", not a boolean.
    ads->setResult("isReady", "true");
    ads->setStatuses("show", {{"opened", "interstitial"}, {"closed", "interstitial"}});
    Extensions::install(fakes);

    auto ext = Extensions::instance().create("com.example.ads");
    ASSERT_EQ(ext, ads);
    Trace::clear();
    EXPECT_EQ(Extensions::instance().create("com.example.other"), nullptr);
    Trace::clear();
    // The extension obtained earlier goes on working after its registry is uninstalled; only new
    // lookups are affected.
    Extensions::install(nullptr);

    std::vector<std::string> log;
    ext->listen(ExtensionStatusEvent::STATUS, [&log](Event& e) {
        auto& s = static_cast<ExtensionStatusEvent&>(e);
        log.push_back(s.code + "/" + s.level);
    });
    EXPECT_EQ(ext->call("isReady"), json("true"));
    EXPECT_TRUE(ext->call("init", {"key-free", 3}).is_null());  // unscripted: null, and no status ever
    ext->call("show", {json{{"slot", 1}}});
    EXPECT_TRUE(log.empty());
    MainQueue::drain();
    EXPECT_EQ(log, (std::vector<std::string>{"opened/interstitial", "closed/interstitial"}));
    ASSERT_EQ(ads->calls().size(), 3u);
    EXPECT_EQ(ads->calls()[1].name, "init");
    EXPECT_EQ(ads->calls()[1].args, (std::vector<json>{"key-free", 3}));
    // Lookups are recorded whether or not they succeed.
    EXPECT_EQ(fakes->requested(), (std::vector<std::string>{"com.example.ads", "com.example.other"}));

    // Statuses queued for an extension that is dropped are never delivered.
    ads->emit("closed", "interstitial");
    log.clear();
    // Both pointers refer to the same object and the registry knows it too, so all three are
    // dropped before the drain.
    ext.reset();
    ads.reset();
    fakes.reset();
    MainQueue::drain();
    EXPECT_TRUE(log.empty());
}
