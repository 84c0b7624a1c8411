#include <gtest/gtest.h>

#include "rt/core/Trace.h"
#include "rt/device/UrlOpener.h"

using namespace rt;

TEST(UrlOpener, OnlyAllowedSchemesReachThePlatform) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/app?id=1", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.example.app", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:a@b.c", false},
        {"https:///no-host", false},
        {"https:example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"//example.com", false},
        {"market:", false},
        {"", false},
    };
    auto rec = std::make_shared<RecordingUrlOpener>();
    UrlOpener::install(rec);
    std::vector<std::string> expected;
    for (auto& c : cases) {
        Trace::clear();
        EXPECT_EQ(UrlOpener::instance().open(c.url), c.opens) << c.url;
        EXPECT_EQ(Trace::lines().size(), c.opens ? 0u : 1u) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(rec->opened(), expected);
    UrlOpener::install(nullptr);
    Trace::clear();
}

TEST(UrlOpener, DesktopDropsStoreLinks) {
    DesktopUrlOpener desktop;
    for (auto url : {"market://details?id=x", "itms-apps://itunes.apple.com/app/id1"}) {
        Trace::clear();
        EXPECT_FALSE(desktop.open(url));
        ASSERT_EQ(Trace::lines().size(), 1u);
        EXPECT_NE(Trace::lines()[0].find("no handler"), std::string::npos);
    }
    Trace::clear();
}
