// The app information: reachability first, one request with its query, the
// retries of failed transfers, the resource package and the tile windows.
#include "AppInfoFixture.h"
#include "rt/assets/Library.h"
#include "rt/input/PointerEvent.h"

using namespace appinfotest;
using controller::ExternalResManager;
using controller::NetworkMonitor;

namespace {

// Checks the manager frame by frame against scripted replies, from the first reachability report
// to the tiles handed out. The single-run tests go through init and the fake reachability. The
// table tests replace the manager and the fake HTTP for each row, then dispatch NETWORK_OK by hand
// to start the request. From there an answer leads to the package request, and the package to the
// ready flag. A failed transfer waits RETRY_MS and repeats the same step, while bad content ends
// the run with a trace line. The last two tests drive the network monitor's own views.
class AppInfoRequest : public AppInfoFixture {};

TEST_F(AppInfoRequest, NothingIsAskedUntilTheServerIsReachableThenExactlyOneRequest) {
    // The reply never comes, which freezes the run right after the request, so the monitor's state
    // at that moment can be checked.
    http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::never());
    manager().init(*root);
    EXPECT_EQ(manager().loadStep(), 1);
    EXPECT_EQ(manager().curAppId(), "com.vornaska.apps.lumbreljorvel");
    frames(5);
    // Reachability is watched on the bare server address, not on the address of the information
    // request.
    ASSERT_EQ(reach->urls().size(), 1u);
    EXPECT_EQ(reach->urls()[0], kServer);
    EXPECT_TRUE(http->requests().empty());
    EXPECT_TRUE(NetworkMonitor::getInstance()->hintView()->visible());

    reach->setAvailable(true);
    frames(3);
    // Going offline and back reports the server as reachable a second time, which must not lead to
    // a second request.
    reach->setAvailable(false);
    reach->setAvailable(true);
    frames(3);
    ASSERT_EQ(http->requests().size(), 1u);
    const std::string& url = http->requests()[0];
    std::string expected = std::string(kServer) +
                           "/appinfo/getinfo/?version=2&orien=landscape&app_id=com.vornaska.apps.lumbreljorvel"
                           "&platform=vivo&_cache=";
    EXPECT_EQ(url.substr(0, expected.size()), expected);
    // The cache value is a random number in [0, 1). It differs on each request, so it is checked
    // by range and not by text.
    double cache = std::stod(cacheOf(url));
    EXPECT_GE(cache, 0);
    EXPECT_LT(cache, 1);
    auto monitor = NetworkMonitor::getInstance();
    // One good report is enough: the monitor stops, and its hint gives way to the loading
    // progress.
    EXPECT_FALSE(monitor->monitor()->running());
    EXPECT_FALSE(monitor->hintView()->visible());
    EXPECT_TRUE(monitor->loadingProgressView()->visible());
    EXPECT_FALSE(monitor->visible());  // the view itself is never shown
    EXPECT_TRUE(manager().getMoviesConfig().is_null());
}

TEST_F(AppInfoRequest, OnlyALeadingAirIsTakenOffTheId) {
    struct Case {
        const char* id;
        const char* sent;
    } cases[] = {{"air.com.x", "com.x"}, {"com.x", "com.x"}, {"com.air.x", "com.air.x"}, {"air.", ""}};
    // A fresh manager is needed for each id, because the id is read from the device when init
    // runs.
    for (auto& c : cases) {
        ExternalResManager::resetInstance();
        device->appIdText = c.id;
        manager().init(*root);
        EXPECT_EQ(manager().curAppId(), c.sent) << c.id;
        // Including the parameter that follows proves that the id ends there and nothing was left
        // behind it. "com.air.x" must stay whole, since only a prefix is taken off.
        EXPECT_NE(manager().configUrl().find(std::string("&app_id=") + c.sent + "&platform="), std::string::npos)
            << manager().configUrl();
    }
}

TEST_F(AppInfoRequest, WithoutAServerNothingIsWatchedAndNothingAsked) {
    rt::Http::setServer("");
    manager().init(*root);
    // Reachability is switched on all the same, so the silence that follows can't be put down to
    // an unreachable server.
    reach->setAvailable(true);
    frames(5);
    EXPECT_TRUE(reach->urls().empty());
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(AppInfoRequest, TwoFailuresGiveTwoWaitsOfTenSecondsAndThreeRequestsWithFreshCacheValues) {
    // Replies are chosen by the start of the address, so this short prefix covers the full request
    // with its changing query.
    std::string prefix = std::string(kServer) + "/appinfo/";
    http->on(prefix, rt::FakeReply::ioError());
    startReachable();
    ASSERT_EQ(http->requests().size(), 1u);
    // The wait began when the failure came in, up to a few 42 ms frames ago. The 200 ms margin is
    // wider than the 126 ms that startReachable spends, so the wait can't be over yet, and the
    // next 200 ms surely end it.
    frame(ExternalResManager::RETRY_MS - 200);
    EXPECT_EQ(http->requests().size(), 1u);  // still waiting
    frame(200);
    ASSERT_EQ(http->requests().size(), 2u);
    frames(2);  // the second failure arrives
    // The new reply is set only after the second failure has arrived. Set earlier, it could have
    // answered the second request and left just one wait to see.
    http->on(prefix, rt::FakeReply::answer(200, answerJson(2)));
    frame(ExternalResManager::RETRY_MS - 200);
    EXPECT_EQ(http->requests().size(), 2u);
    frame(200);
    frames(2);
    // There may be more than three, as the delivered answer can already have set off the package
    // request.
    ASSERT_GE(http->requests().size(), 3u);
    auto& r = http->requests();
    EXPECT_NE(cacheOf(r[0]), cacheOf(r[1]));
    EXPECT_NE(cacheOf(r[1]), cacheOf(r[2]));
    EXPECT_NE(cacheOf(r[0]), cacheOf(r[2]));
    // The step goes from 1 to 2 once an answer has arrived.
    EXPECT_EQ(manager().loadStep(), 2);
    // The third is the package, not a fourth information request.
    int infoRequests = 0;
    for (auto& u : r) infoRequests += u.rfind(prefix, 0) == 0;
    EXPECT_EQ(infoRequests, 3);
}

TEST_F(AppInfoRequest, ThePackageBringsThePicturesAndTheReadyFlag) {
    http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, answerJson(3)));
    http->on(std::string(kServer) + "/res/cp.json", rt::FakeReply::answer(200, packageJson(3)));
    int ready = 0;
    // The handler is registered before the run starts, so that it is in place when the package
    // arrives. It must be called once, not once per picture.
    ExternalResManager::setReadyHandler([&] { ++ready; });
    startReachable();
    // startReachable covers the information answer; these further frames let the package be
    // requested, delivered and parsed.
    frames(3);
    ASSERT_TRUE(manager().isResReady());
    EXPECT_EQ(ready, 1);
    ASSERT_EQ(manager().config()->thumbs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto& t = manager().config()->thumbs[i];
        // The answer only names a picture. The view is filled from the package, by looking that
        // name up under the root symbol, so "t2" must hold "pic2".
        ASSERT_TRUE(t.view) << i;
        EXPECT_EQ(t.view->name(), "pic" + std::to_string(i));
        EXPECT_EQ(t.link, "https://store.example/t" + std::to_string(i));
    }
    // The movies are handed on as the raw JSON of the answer. A key the answer lacks, such as the
    // covers below, gives null.
    EXPECT_EQ(manager().getMoviesConfig(), nlohmann::json::parse(R"([{"id":"m1"}])"));
    EXPECT_EQ(manager().getRateURL(), "https://rate.example");
    EXPECT_TRUE(manager().getCoversConfig().is_null());
    EXPECT_FALSE(NetworkMonitor::getInstance()->visible());
}

TEST_F(AppInfoRequest, AFailedPackageTransferRepeatsOnlyThePackage) {
    std::string info = std::string(kServer) + "/appinfo/", pkg = std::string(kServer) + "/res/cp.json";
    http->on(info, rt::FakeReply::answer(200, answerJson(3)));
    http->on(pkg, rt::FakeReply::ioError());
    startReachable();
    frames(3);
    // The two requests so far are the information and the failed package.
    ASSERT_EQ(http->requests().size(), 2u);
    http->on(pkg, rt::FakeReply::answer(200, packageJson(3)));
    frame(ExternalResManager::RETRY_MS);
    frames(3);
    ASSERT_EQ(http->requests().size(), 3u);
    // The information is kept across the failure, so the third request is for the package again.
    // Its address is used exactly as the answer gave it, with no cache value added.
    EXPECT_EQ(http->requests()[2], pkg);
    EXPECT_TRUE(manager().isResReady());
}

TEST_F(AppInfoRequest, AnAnswerThatIsNotJsonEndsItWithoutRetry) {
    http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, "<html>no</html>"));
    startReachable();
    // Three waits would be time enough for three retries, so a single request shows that bad
    // content is never repeated.
    frame(3 * ExternalResManager::RETRY_MS);
    frames(3);
    EXPECT_TRUE(traced("parse error"));
    EXPECT_EQ(http->requests().size(), 1u);
    // The step counts the arrival of an answer, so it moves on even though this one could not be
    // parsed.
    EXPECT_EQ(manager().loadStep(), 2);
    EXPECT_FALSE(manager().isResReady());
    EXPECT_TRUE(manager().getCrossPromoConfig(4).empty());
}

TEST_F(AppInfoRequest, BadAnswersLeaveTheColumnEmptyOrPartial) {
    std::string huge(5000, 'a');
    struct Case {
        std::string body;
        // A bad tile is dropped on its own. In the row with the id 7, that tile and the plain "x"
        // are passed over and "t1" stays, which gives 1.
        size_t tiles;  // usable tiles
        // The package is worth asking for only with at least one usable tile and a resURL that is
        // text. A row with one tile but no resURL keeps its tile and stops there.
        bool package;  // the package is asked for
        const char* trace;
    } cases[] = {
        {"[1,2,3]", 0, false, "not a JSON object"},
        {R"({"thumbs":{},"info":{},"resURL":"https://maker.example/res/cp.json"})", 0, false, "thumbs is not an array"},
        {R"({"thumbs":[{"id":"t0","view":"pic0"}],"info":[],"resURL":"https://maker.example/res/cp.json"})", 0, false,
         "info is not an object"},
        {R"({"thumbs":[{"id":"t0","view":"pic0"}],"info":{"t0":{"link":"https://s.example/a"}}})", 1, false,
         "no resURL"},
        {R"({"thumbs":[],"info":{},"resURL":"https://maker.example/res/cp.json"})", 0, false, "no tiles"},
        {R"({"thumbs":[{"id":7,"view":"pic0"},{"id":"t1","view":"pic1"},"x"],"info":{"t1":{"link":"https://s.example/b"}},"resURL":"https://maker.example/res/cp.json"})",
         1, true, "id is not text"},
        {R"J({"thumbs":[{"id":"t0","view":"pic0"},{"id":"t1","view":"pic1"}],"info":{"t0":{"link":"file:///etc/passwd"},"t1":{"link":"javascript:alert(1)"}},"resURL":"https://maker.example/res/cp.json"})J",
         0, false, "link refused"},
        {R"({"thumbs":[{"id":"t0","view":"pic0"}],"info":{"t0":{"link":"https://s.example/)" + huge +
             R"("}},"resURL":"https://maker.example/res/cp.json"})",
         0, false, "link is longer than"},
        {R"({"thumbs":[{"id":"t0","view":"pic0"}],"info":{},"resURL":"https://maker.example/res/cp.json"})", 0, false,
         "info has no object"},
        {R"({"thumbs":[{"id":"t0","view":"pic0"}],"info":{"t0":{"link":"https://s.example/a"}},"resURL":["x"]})", 1,
         false, "resURL is not text"},
    };
    for (auto& c : cases) {
        ExternalResManager::resetInstance();
        // A new fake starts with an empty request list, so the counts below belong to this row
        // alone.
        http = std::make_shared<rt::FakeHttp>();
        rt::Http::install(http);
        http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, c.body));
        // The mark moves on for each row, so a message traced by an earlier row can't satisfy this
        // one.
        firstTrace = rt::Trace::lines().size();
        manager().init(*root);
        // The monitor reported once already; the manager asks on its own report.
        rt::Event ok(NetworkMonitor::NETWORK_OK);
        NetworkMonitor::getInstance()->dispatchEvent(ok);
        frames(3);
        EXPECT_TRUE(traced(c.trace)) << c.body.substr(0, 120);
        // An answer refused as a whole may leave no configuration, which counts as zero tiles.
        size_t tiles = manager().config() ? manager().config()->thumbs.size() : 0;
        EXPECT_EQ(tiles, c.tiles) << c.body.substr(0, 120);
        EXPECT_EQ(http->requests().size(), c.package ? 2u : 1u) << c.body.substr(0, 120);
        // No package reply is scripted here, so even the row that asks for one must not become
        // ready.
        EXPECT_FALSE(manager().isResReady());
    }
}

TEST_F(AppInfoRequest, BadPackagesAreRefusedWithATraceAndNotAskedAgain) {
    // The rows cover JSON cut in half, an unknown shape type, a missing root symbol and a body
    // that is too long. The last has MAX_PACKAGE_BYTES letters plus 10 characters around them, so
    // it is just over the limit.
    std::string good = packageJson(3);
    struct Case {
        std::string body;
        const char* trace;
    } cases[] = {
        {good.substr(0, good.size() / 2), "package refused"},
        {R"({"symbols":{"CrossPromoRes":{"layers":[{"spans":[{"from":1,"shapes":[{"type":"star"}]}]}]}}})",
         "package refused"},
        {R"({"symbols":{"Other":{}}})", "has no CrossPromoRes"},
        {R"({"pad":")" + std::string(ExternalResManager::MAX_PACKAGE_BYTES, 'x') + "\"}",
         "package refused: body larger than"},
    };
    for (auto& c : cases) {
        ExternalResManager::resetInstance();
        http = std::make_shared<rt::FakeHttp>();
        rt::Http::install(http);
        http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, answerJson(3)));
        http->on(std::string(kServer) + "/res/cp.json", rt::FakeReply::answer(200, c.body));
        firstTrace = rt::Trace::lines().size();
        manager().init(*root);
        rt::Event ok(NetworkMonitor::NETWORK_OK);
        NetworkMonitor::getInstance()->dispatchEvent(ok);
        frames(4);
        EXPECT_TRUE(traced(c.trace)) << c.trace;
        EXPECT_FALSE(manager().isResReady()) << c.trace;
        // Both requests were answered, so two more waits must add nothing to the information and
        // package requests already made.
        frame(2 * ExternalResManager::RETRY_MS);
        frames(2);
        EXPECT_EQ(http->requests().size(), 2u) << c.trace;
        // The size limit travels with the request, so it is the backend that applies it, not a
        // check after the whole body has been stored.
        EXPECT_EQ(http->limits().back(), ExternalResManager::MAX_PACKAGE_BYTES);
    }
}

TEST_F(AppInfoRequest, APackageFromAnotherHostOrOverHttpIsNeverFetched) {
    // The package must come from the server's own scheme and host. The four addresses break that
    // by another host, plain http, a user name before the host, and ftp.
    for (const char* url : {"https://elsewhere.example/res/cp.json", "http://maker.example/res/cp.json",
                            "https://user:pw@maker.example/res/cp.json", "ftp://maker.example/x"}) {
        ExternalResManager::resetInstance();
        http = std::make_shared<rt::FakeHttp>();
        rt::Http::install(http);
        // Any other address would be answered with a good package, so a wrong fetch would succeed
        // and show up in the count and the ready flag.
        http->setDefault(rt::FakeReply::answer(200, packageJson(3)));
        http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, answerJson(3, url)));
        firstTrace = rt::Trace::lines().size();
        manager().init(*root);
        rt::Event ok(NetworkMonitor::NETWORK_OK);
        NetworkMonitor::getInstance()->dispatchEvent(ok);
        frames(4);
        EXPECT_TRUE(traced("package refused")) << url;
        EXPECT_EQ(http->requests().size(), 1u) << url;
        EXPECT_FALSE(manager().isResReady());
    }
}

TEST_F(AppInfoRequest, TileWindowsMoveOnByOneWindowAndWrap) {
    struct Case {
        int thumbs, n;
        // The start moves on by n and wraps at the number of tiles. With 7 tiles and n = 4 the
        // starts are 0, 4 and (4 + 4) % 7 = 1. With 3 tiles a window still has four entries, so it
        // repeats tile 0. With 5 of 5 each window is the same.
        std::vector<std::vector<int>> windows;
    } cases[] = {
        {7, 4, {{0, 1, 2, 3}, {4, 5, 6, 0}, {1, 2, 3, 4}}},
        {3, 4, {{0, 1, 2, 0}, {1, 2, 0, 1}}},
        {5, 5, {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}},
    };
    for (auto& c : cases) {
        ExternalResManager::resetInstance();
        http = std::make_shared<rt::FakeHttp>();
        rt::Http::install(http);
        http->on(std::string(kServer) + "/appinfo/", rt::FakeReply::answer(200, answerJson(c.thumbs)));
        http->on(std::string(kServer) + "/res/cp.json", rt::FakeReply::answer(200, packageJson(c.thumbs)));
        manager().init(*root);
        rt::Event ok(NetworkMonitor::NETWORK_OK);
        NetworkMonitor::getInstance()->dispatchEvent(ok);
        frames(4);
        ASSERT_TRUE(manager().isResReady());
        for (auto& expected : c.windows) {
            // Each call hands out a window and moves the start on, so the expected windows hold
            // only in this order and from a fresh manager.
            auto window = manager().getCrossPromoConfig(c.n);
            ASSERT_EQ(window.size(), expected.size());
            for (size_t k = 0; k < expected.size(); ++k)
                EXPECT_EQ(window[k].id, "t" + std::to_string(expected[k])) << c.thumbs << " " << k;
        }
    }
}

TEST_F(AppInfoRequest, ProgressClampsAndIgnoresAZeroTotal) {
    auto m = NetworkMonitor::getInstance();
    EXPECT_EQ(m->progressTxt()->text(), "0%");
    m->setProgress(0, 0);
    // A zero total can't be divided by, so the call is ignored and the loaded text stays blank
    // too.
    m->setProgress(50, 0);
    EXPECT_EQ(m->progressTxt()->text(), "0%");
    EXPECT_EQ(m->loadedTxt()->text(), "");
    m->setProgress(50, 200);
    EXPECT_EQ(m->progressTxt()->text(), "25%");
    EXPECT_EQ(m->loadedTxt()->text(), "50");
    EXPECT_EQ(m->totalTxt()->text(), "/200");
    // Frame numbers start at 1, so the bar shows the percentage plus one: 50 of 200 is 25 percent
    // and frame 26.
    EXPECT_EQ(m->progressBar()->currentFrame(), 26);
    // 300 of 200 would be 150 percent; it is held at 100, which keeps the bar at frame 101.
    m->setProgress(300, 200);
    EXPECT_EQ(m->progressTxt()->text(), "100%");
    EXPECT_EQ(m->progressBar()->currentFrame(), 101);
}

TEST_F(AppInfoRequest, RetryShowsTheWaitForFiveSeconds) {
    // Reachability is never switched on here, so the hint with its retry button comes up.
    manager().init(*root);
    frames(2);
    auto m = NetworkMonitor::getInstance();
    ASSERT_TRUE(m->hintView()->visible());
    rt::Event click(rt::PointerEvent::CLICK);
    m->retryBtn()->dispatchEvent(click);
    EXPECT_FALSE(m->hintView()->visible());
    EXPECT_TRUE(m->waitView()->visible());
    // The server is still unreachable when the wait ends, so the hint returns and the player can
    // try again.
    frame(NetworkMonitor::WAIT_MS);
    EXPECT_TRUE(m->hintView()->visible());
    EXPECT_FALSE(m->waitView()->visible());
}

}  // namespace
