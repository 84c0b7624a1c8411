/*
 * Loads symbol packages from a folder or through a fake server, and checks how each load ends and
 * what reaches the library. A load only starts in the call; its result comes when the main queue
 * is drained, so the tests attach listeners first and then give it a number of turns. The package
 * root, the mode, the server address, the HTTP backend and the library are shared by the process,
 * so the fixture sets up what it needs and resets the rest afterwards. The symbol PkgStar serves
 * as the marker for whether anything was registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "rt/assets/Library.h"
#include "rt/assets/Packages.h"
#include "rt/core/MainQueue.h"
#include "rt/net/FakeHttp.h"
#include "rt/time/Clock.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

// A symbol without layers is enough for a document that loads.
const char* kGood = R"({"symbols": {"PkgStar": {"layers": []}}})";

class PackagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("packages-test-" + std::to_string(::getpid()));
        fs::create_directories(root);
        Packages::setRoot(root.string());
        Library::instance().clear();
        Clock::install(clock);
    }
    void TearDown() override {
        // The mode outlives a test. It is reset before the drain, and the drain comes before the
        // folder and the library are cleared, so that queued work cannot reach into the next test.
        Packages::setMode(Packages::Mode::Normal);
        MainQueue::drain();
        fs::remove_all(root);
        Library::instance().clear();
        Http::install(nullptr);
        Http::setServer("");
        Clock::install(nullptr);
    }
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    // Result of a load after `frames` main-queue turns: "", "complete" or "ioError".
    static std::string outcome(const PackageLoadPtr& load, int frames = 1) {
        std::string got;
        auto a = load->listen(Event::COMPLETE, [&got](Event&) { got = "complete"; });
        auto b = load->listen(PackageLoad::ERROR, [&got](Event&) { got = "ioError"; });
        // Set when a listener was already called while it was being attached, before any turn of
        // the queue. That is reported as a result of its own, because callers rely on hearing
        // nothing that early.
        bool early = !got.empty();
        for (int i = 0; i < frames && !early; ++i) MainQueue::drain();
        // The listeners write to the local `got` by reference. A load that is still held lives on
        // after this returns, so they must be removed.
        load->unlisten(a);
        load->unlisten(b);
        return early ? "inside the call" : got;
    }
    fs::path root;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
};

}  // namespace

TEST_F(PackagesTest, LocalPackageCompletesOnTheNextFrameAndRegistersItsSymbols) {
    write("map/art.json", kGood);
    auto load = Packages::load("map");
    EXPECT_FALSE(Library::instance().has("PkgStar"));
    EXPECT_EQ(outcome(load), "complete");
    EXPECT_TRUE(Library::instance().has("PkgStar"));
}

TEST_F(PackagesTest, DamagedOrMissingPackagesFailAndRegisterNothing) {
    write("broken/a.json", kGood);
    // The first file is good and the second is damaged. If files were registered one by one,
    // PkgStar would stay behind from a package that failed.
    write("broken/b.json", "{\"symbols\": 3}");
    write("sounds/index.json", "not json");
    struct Case {
        // "../etc" leads out of the root folder and has to fail in the same way as a package that
        // does not exist.
        const char* name;
    } cases[] = {{"broken"}, {"absent"}, {"../etc"}, {"sounds"}};
    for (auto& tc : cases) {
        EXPECT_EQ(outcome(Packages::load(tc.name)), "ioError") << tc.name;
        EXPECT_FALSE(Library::instance().has("PkgStar")) << tc.name;
    }
}

TEST_F(PackagesTest, TestHooksFailAndHoldUntilReleased) {
    write("map/art.json", kGood);
    Packages::setMode(Packages::Mode::Fail);
    // The package on disk is good, so the error can come only from the mode.
    EXPECT_EQ(outcome(Packages::load("map")), "ioError");
    Packages::setMode(Packages::Mode::Hold);
    auto held = Packages::load("map");
    EXPECT_EQ(outcome(held, 3), "");
    Packages::setMode(Packages::Mode::Normal);
    Packages::releaseHeld();
    std::string got;
    // This listener is attached after the release and still hears the event, because releasing
    // only queues the result for the next drain.
    held->listen(Event::COMPLETE, [&got](Event&) { got = "complete"; });
    MainQueue::drain();
    EXPECT_EQ(got, "complete");
}

TEST_F(PackagesTest, RemotePackagesOnlyFromTheServersHostOverHttps) {
    auto http = std::make_shared<FakeHttp>();
    // The fake would answer any address with a good package, so the refusals below come from the
    // address check and not from a failed fetch.
    http->setDefault(FakeReply::answer(200, kGood));
    Http::install(http);
    Http::setServer("https://maker.example/api");
    struct Case {
        const char* url;
        const char* expect;
    } cases[] = {
        {"http://maker.example/res.json", "ioError"},
        {"https://elsewhere.example/res.json", "ioError"},
        {"https://user@maker.example/res.json", "ioError"},
        {"https://maker.example/res.json", "complete"},
    };
    for (auto& tc : cases) EXPECT_EQ(outcome(Packages::loadUrl(tc.url), 3), tc.expect) << tc.url;
    // Only the accepted address was requested. The other three were refused before anything was
    // sent, including the one with a user name in front of the right host.
    EXPECT_EQ(http->requests().size(), 1u);
    EXPECT_TRUE(Library::instance().has("PkgStar"));
}

TEST_F(PackagesTest, RemotePackagesAreFetchedWithThePackageLimit) {
    auto http = std::make_shared<FakeHttp>();
    // One byte over the package limit.
    http->on("https://maker.example/big.json", FakeReply::answer(200, std::string(Packages::kMaxRemoteBytes + 1, ' ')));
    http->on("https://maker.example/res.json", FakeReply::answer(200, kGood));
    Http::install(http);
    // The scheme and host are in mixed case here and in lower case in the package addresses, so
    // the comparison has to ignore case.
    Http::setServer("HTTPS://Maker.Example/api");
    EXPECT_EQ(outcome(Packages::loadUrl("https://maker.example/big.json"), 3), "ioError");
    EXPECT_EQ(outcome(Packages::loadUrl("https://maker.example/res.json"), 3), "complete");
    // The limit goes out with each request, so the backend can stop a transfer that is too large
    // instead of handing over the whole body first.
    EXPECT_EQ(http->limits(), (std::vector<size_t>{Packages::kMaxRemoteBytes, Packages::kMaxRemoteBytes}));
}
