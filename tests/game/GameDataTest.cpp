/*
 * Checks what GameData::init() takes from the device and the store: the language code, and the
 * launch count it keeps in a record. The fixture puts a fake device and a memory store in place
 * for each test, and a test sets these up, calls init() and reads the static results. Calling
 * init() again on the same store stands for the next launch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "rt/device/Device.h"
#include "rt/store/Store.h"
#include "vo/GameData.h"

using vo::GameData;

namespace {

// GameData is static and outlives a test, so its language and count are saved here and put back
// afterwards. The members lang and playCount hide the statics of the same name, hence the
// qualified names in the destructor.
class GameDataTest : public ::testing::Test {
protected:
    GameDataTest() : lang(GameData::lang), playCount(GameData::playCount) {
        rt::Device::install(device);
        rt::Store::install(store);
    }
    ~GameDataTest() override {
        GameData::lang = lang;
        GameData::playCount = playCount;
        rt::Device::install(nullptr);
        rt::Store::install(nullptr);
    }
    // Reads the store anew on each call, so the checks see what init() wrote and not only what it
    // left in memory.
    nlohmann::json record() { return store->read(GameData::PLAYCOUNT_RECORD); }

    int lang, playCount;
    std::shared_ptr<rt::FakeDevice> device = std::make_shared<rt::FakeDevice>();
    std::shared_ptr<rt::MemoryStore> store = std::make_shared<rt::MemoryStore>();
};

// Simplified Chinese is matched without regard to case and gives 2, and zh-TW gives 3. The zh
// prefix alone is not enough: zh-HK falls to 1 like other languages and the empty text.
TEST_F(GameDataTest, LanguageFromTheDevice) {
    const std::pair<const char*, int> cases[] = {
        {"zh-CN", 2}, {"zh-cn", 2}, {"ZH-CN", 2}, {"zh-TW", 3}, {"zh-HK", 1},
        {"en-US", 1}, {"en", 1},    {"", 1},      {"fr-FR", 1},
    };
    for (auto& [language, expected] : cases) {
        device->languageText = language;
        GameData::init();
        EXPECT_EQ(GameData::lang, expected) << language;
    }
}

TEST_F(GameDataTest, FirstLaunchMakesTheRecordAndEachLaunchCounts) {
    GameData::init();
    EXPECT_EQ(GameData::playCount, 1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(record(), (nlohmann::json{{"version", "1"}, {"count", 1}}));
    GameData::init();
    EXPECT_EQ(GameData::playCount, 2);
    EXPECT_EQ(record()["count"], 2);
}

// Only the count moves, from 4 to 5; the foreign version "7" is neither refused nor rewritten.
TEST_F(GameDataTest, ExistingRecordIsReusedWhateverItsVersion) {
    store->write(GameData::PLAYCOUNT_RECORD, {{"version", "7"}, {"count", 4}});
    GameData::init();
    EXPECT_EQ(GameData::playCount, 5);
    EXPECT_EQ(record(), (nlohmann::json{{"version", "7"}, {"count", 5}}));
}

TEST_F(GameDataTest, DamagedRecordCountsAsNew) {
    const nlohmann::json damaged[] = {
        "garbage",
        nlohmann::json::array({1, 2}),
        42,
        {{"version", "1"}, {"count", "x"}},
        {{"version", "1"}},
        {{"version", "1"}, {"count", nullptr}},
        {{"count", 9}},  // no version: made anew
        {{"version", "1"}, {"count", -3}},
        {{"version", "1"}, {"count", 1e300}},
    };
    for (const auto& bad : damaged) {
        SCOPED_TRACE(bad.dump());
        // Overwrites the record that the case before left at 2, so each case starts from its own
        // damage.
        store->write(GameData::PLAYCOUNT_RECORD, bad);
        GameData::init();
        EXPECT_EQ(GameData::playCount, 1);
        EXPECT_EQ(record()["count"], 1);
        EXPECT_TRUE(record().contains("version"));
        GameData::init();  // and it counts on from there
        EXPECT_EQ(GameData::playCount, 2);
    }
}

// A simulator text in the system name turns isIOS off although the manufacturer still says iOS.
TEST_F(GameDataTest, PlatformTests) {
    device->manufacturerText = "Apple iOS";
    device->osText = "iPhone OS 17";
    EXPECT_TRUE(GameData::isIOS());
    EXPECT_FALSE(GameData::isAndroid());
    device->osText = "iOS simulator x86_64";
    EXPECT_FALSE(GameData::isIOS());
    device->manufacturerText = "Android Linux";
    EXPECT_TRUE(GameData::isAndroid());
    EXPECT_FALSE(GameData::isIOS());
}

// Runs without the fixture, so it saves and restores the counter itself.
TEST(GameDataPack, DoPackOnlyCounts) {
    int before = GameData::packCount;
    GameData::packCount = 0;
    for (int i = 0; i < 7; ++i) GameData::doPack();
    EXPECT_EQ(GameData::packCount, 7);
    GameData::packCount = before;
}

}  // namespace
