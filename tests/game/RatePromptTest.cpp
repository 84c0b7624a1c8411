// The rate prompt: its language, link and version, the dialog's texts, the
// stored record "rate" after either answer, and no prompt without a dialog.
#include <ctime>

#include "AdFixture.h"
#include "controller/AppDescriptor.h"
#include "controller/RateController.h"

namespace {

using controller::RateController;

// The store id ends up only in the iPhone link and the bundle name only in the market link, so the
// expected links below must change together with these two.
constexpr int64_t kStoreId = 1234567890;
constexpr const char* kBundle = "com.vornaska.apps.lumbreljorvel";

// RateController is one shared instance, so every prepare call sets up the same object again. A
// reference from an earlier call therefore shows the newest language and system.
class RatePrompt : public adtest::AdFixture {
protected:
    // The device texts are set before init, so init and later calls on the controller both find
    // the values of this case.
    RateController& prepare(const std::string& language, const std::string& os = "Linux 4.9.0 aarch64") {
        device->languageText = language;
        device->osText = os;
        auto& rate = RateController::getInstance();
        rate.init(kStoreId, kBundle);
        return rate;
    }
};

// Case is ignored in the language code: ZH-cn gives 2 just as zh-CN does. Only zh-CN and zh-TW
// have numbers of their own here; zh-HK falls back to 1 together with en-US and fr.
TEST_F(RatePrompt, LanguageByTheDeviceLanguageAndTheLinkBySystem) {
    struct Case {
        const char* language;
        int lang;
    } langs[] = {{"zh-CN", 2}, {"ZH-cn", 2}, {"zh-TW", 3}, {"zh-HK", 1}, {"en-US", 1}, {"fr", 1}};
    for (auto& c : langs) EXPECT_EQ(prepare(c.language).lang(), c.lang) << c.language;

    // Iphone OS in upper or mixed case selects the itms-apps link with the numeric id. The other
    // systems tried, Windows included, get the market link with the bundle name.
    struct Link {
        const char* os;
        const char* url;
    } links[] = {
        {"iPhone OS 12.1 iPhone10,3", "itms-apps://itunes.apple.com/us/app/id1234567890?mt=8&action=write-review"},
        {"IPHONE OS 9", "itms-apps://itunes.apple.com/us/app/id1234567890?mt=8&action=write-review"},
        {"Linux 4.9.0 aarch64", "market://details?id=com.vornaska.apps.lumbreljorvel&showAllReviews=true"},
        {"Linux x86_64", "market://details?id=com.vornaska.apps.lumbreljorvel&showAllReviews=true"},
        {"Windows 10", "market://details?id=com.vornaska.apps.lumbreljorvel&showAllReviews=true"},
    };
    for (auto& l : links) EXPECT_EQ(prepare("en-US", l.os).link(), l.url) << l.os;
}

TEST_F(RatePrompt, TheTextsOfEachLanguageAndTheFirstButtonRatesNow) {
    // The zh-HK row expects the English texts, in line with its language number 1 in the test
    // above.
    struct Case {
        const char* language;
        const char* title;
        const char* message;
        const char* yes;
        const char* no;
    } cases[] = {
        {"en-US", "Rate this game",
         "Rate this game please! We appreciate your comments as they means a lot to us!", "Rate it Now",
         "Remind Me Later"},
        {"zh-HK", "Rate this game",
         "Rate this game please! We appreciate your comments as they means a lot to us!", "Rate it Now",
         "Remind Me Later"},
        {"zh-CN", "请给个好评吧", "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
         "给好评", "稍后提醒"},
        {"zh-TW", "請給個好評吧", "有了大家的支持我們會更加努力的做出更多的精品遊戲，動動小手給個好評吧，謝謝",
         "給好評", "稍後提醒"},
    };
    for (auto& c : cases) {
        prepare(c.language).show();
        auto shown = dialog->shown();
        // Calling back on an empty vector is undefined, so the test has to stop here if no prompt
        // came up.
        ASSERT_FALSE(shown.empty());
        auto& a = *shown.back();
        EXPECT_EQ(a.title, c.title) << c.language;
        EXPECT_EQ(a.message, c.message) << c.language;
        EXPECT_EQ(a.firstLabel, c.yes) << c.language;
        EXPECT_EQ(a.secondLabel, c.no) << c.language;
    }
    // The descriptor is replaced before prepare, so the version is in place when the controller is
    // set up again and reaches the record as 2.3.4.
    device->descriptorText = "<application><versionNumber>2.3.4</versionNumber></application>";
    auto& rate = prepare("en-US");
    rate.show();
    // Taken after show and right before the press, this is the lower bound for the stamp. The
    // clock is the real one in whole seconds, so the upper bound leaves 5 seconds for a slow run.
    uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    dialog->press(0);
    frame(0);
    auto record = store->records().at("rate");
    // The field times tells the two answers apart: -1 after the first button, 172800 after the
    // second.
    EXPECT_EQ(record.at("times"), -1);
    EXPECT_EQ(record.at("version"), "2.3.4");
    EXPECT_GE(record.at("stamp").get<uint32_t>(), before);
    EXPECT_LE(record.at("stamp").get<uint32_t>(), before + 5);
    // Comparing the whole list proves that the link was opened exactly once, and that the four
    // prompts shown before without an answer opened nothing.
    EXPECT_EQ(opener->opened(), std::vector<std::string>{rate.link()});
}

TEST_F(RatePrompt, TheSecondButtonOnlyWritesTheRecordWithoutAVersionWhenNoneIsKnown) {
    // An empty versionNumber element counts as no version, not as an empty string.
    device->descriptorText = "<application><id>x</id><versionNumber></versionNumber></application>";
    auto& rate = prepare("zh-CN");
    EXPECT_FALSE(rate.version().has_value());
    // The stored record is an array where an object is expected. The prompt must still work: the
    // problem is traced, and the answer replaces the array with a proper record.
    store->write("rate", nlohmann::json::array({"damaged"}));
    rate.show();
    dialog->press(1);
    frame(0);
    auto record = store->records().at("rate");
    EXPECT_EQ(record.at("times"), 172800);
    // The key is present with a null value; at would throw if it were left out.
    EXPECT_TRUE(record.at("version").is_null());
    EXPECT_TRUE(record.contains("stamp"));
    EXPECT_TRUE(opener->opened().empty());
    EXPECT_TRUE(traced("the rate record is not an object"));
}

TEST_F(RatePrompt, WithoutADialogNoPromptButTheRateButtonStillOpensTheLink) {
    dialog->setAvailable(false);
    auto& rate = prepare("en-US");
    rate.show();
    EXPECT_TRUE(dialog->shown().empty());
    // The record is written for an answer, so a prompt that never appeared must leave the store
    // without one.
    EXPECT_EQ(store->records().count("rate"), 0u);
    // goRate does not go through the dialog, so it opens the link even while the dialog is
    // unavailable.
    rate.goRate();
    EXPECT_EQ(opener->opened(), std::vector<std::string>{rate.link()});
}

// The first element with usable text wins, so 4 is taken before 5. A text with a slash is passed
// over and the search goes on: 1/2 is skipped and 7 is returned. Empty elements, a missing end tag
// and an empty document give no value.
TEST(AppDescriptorRead, VersionAsTheFirstElementWithoutASlash) {
    struct Case {
        const char* text;
        std::optional<std::string> version;
    } cases[] = {
        {"<versionNumber>1.2.3</versionNumber>", "1.2.3"},
        {"<a><versionNumber>4</versionNumber><versionNumber>5</versionNumber></a>", "4"},
        {"<versionNumber>1/2</versionNumber><versionNumber>7</versionNumber>", "7"},
        {"<versionNumber></versionNumber>", std::nullopt},
        {"<versionNumber>1.0", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& c : cases)
        EXPECT_EQ(controller::AppDescriptor::element(c.text, "versionNumber"), c.version) << c.text;
}

}  // namespace
