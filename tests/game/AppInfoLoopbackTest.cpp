// The app information against the maker's server stand-in on loopback: the
// real HTTP and reachability backends, the retries and the package.
#include <set>

#include "AppInfoFixture.h"
#include "MakerStandIn.h"
#include "rt/net/CurlHttp.h"

using namespace appinfotest;
using controller::ExternalResManager;
using testsupport::MakerStandIn;

namespace {

// Runs the manager over real sockets against a local server and checks what the server was asked
// for. The base SetUp installs the fakes first, then this one takes out HTTP and reachability and
// points the server address at loopback, all before a test calls init. Two clocks are at work:
// transfers take real time, so tests poll with pumpUntil for a trace line or the ready flag, while
// retry waits run on the virtual clock and are passed with frame. The server's target list is the
// proof of what was or was not requested.
class AppInfoLoopback : public AppInfoFixture {
protected:
    void SetUp() override {
        AppInfoFixture::SetUp();
        rt::Http::install(nullptr);
        rt::Reachability::install(nullptr);
        rt::Http::setServer(server.base());
    }
    // Counts trace lines from firstTrace on. A line holding the text twice still counts once, as
    // each comparison adds 0 or 1.
    int count(const std::string& text) const {
        int n = 0;
        auto& all = rt::Trace::lines();
        for (size_t i = firstTrace; i < all.size(); ++i) n += all[i].find(text) != std::string::npos;
        return n;
    }
    // Keeps the targets that begin with the information path, in order of arrival, so package
    // requests don't disturb the count.
    std::vector<std::string> infoTargets() const {
        std::vector<std::string> out;
        for (auto& t : server.targets())
            if (t.rfind(MakerStandIn::APP_INFO, 0) == 0) out.push_back(t);
        return out;
    }
    MakerStandIn server;
};

TEST_F(AppInfoLoopback, TwoFailuresTwoWaitsThreeRequestsThenThePackage) {
    server.behave(MakerStandIn::APP_INFO, MakerStandIn::Behaviour::ServerError);
    manager().init(*root);
    ASSERT_TRUE(pumpUntil([&] { return count("app information failed") == 1; }));
    ASSERT_EQ(infoTargets().size(), 1u);
    // Only the start can be compared, since the digits after "_cache=0." are random.
    EXPECT_EQ(infoTargets()[0].rfind("/appinfo/getinfo/?version=2&orien=landscape&app_id=com.vornaska.apps."
                                     "lumbreljorvel&platform=vivo&_cache=0.",
                                     0),
              0u)
        << infoTargets()[0];
    // The wait is split to pin its length: at 100 ms short no second request may exist, and the
    // last 100 ms must set it off.
    frame(ExternalResManager::RETRY_MS - 100);
    EXPECT_EQ(manager().requests().size(), 1u);
    frame(100);
    ASSERT_TRUE(pumpUntil([&] { return count("app information failed") == 2; }));
    EXPECT_EQ(infoTargets().size(), 2u);
    // The behaviour is changed before the wait runs out, so the third request is the first to get
    // a proper answer.
    server.behave(MakerStandIn::APP_INFO, MakerStandIn::Behaviour::Answer);
    frame(ExternalResManager::RETRY_MS);
    ASSERT_TRUE(pumpUntil([&] { return manager().isResReady(); }));
    auto targets = infoTargets();
    ASSERT_EQ(targets.size(), 3u);
    // A set drops duplicates, so three entries mean that each retry drew a new cache value instead
    // of repeating the old address.
    std::set<std::string> caches;
    for (auto& t : targets) caches.insert(cacheOf(t));
    EXPECT_EQ(caches.size(), 3u);
    EXPECT_EQ(server.targets().back(), MakerStandIn::PACKAGE);
    ASSERT_EQ(manager().config()->thumbs.size(), 7u);
    EXPECT_EQ(manager().config()->thumbs[0].view->name(), "icon_town");
    // The first window of four out of seven tiles is 0 to 3, so index 3 is the fourth tile of the
    // answer.
    EXPECT_EQ(manager().getCrossPromoConfig(4)[3].link, "https://apps.example/sibling/farm");
}

TEST_F(AppInfoLoopback, APackageOnAnotherHostIsRefusedAndNeverAsked) {
    testsupport::LoopbackServer other;
    other.answer("/cp.json", 200, MakerStandIn::defaultPackage());
    std::string info = server.defaultAppInfo();
    // The same port on "localhost" is another host name than 127.0.0.1.
    std::string elsewhere = "http://localhost:" + std::to_string(other.port()) + "/cp.json";
    // Only the package address is swapped and the rest of the answer stays valid, so the refusal
    // can come from nothing but the host. If the address were not found, replace would throw and
    // the test would fail here.
    info.replace(info.find(server.base() + MakerStandIn::PACKAGE), (server.base() + MakerStandIn::PACKAGE).size(),
                 elsewhere);
    server.answer(MakerStandIn::APP_INFO, info);
    manager().init(*root);
    ASSERT_TRUE(pumpUntil([&] { return count("package refused") == 1; })) << rt::Trace::lines().back();
    // Three full waits pass, so a retry after the refusal would show up as a request on the other
    // server.
    frame(3 * ExternalResManager::RETRY_MS);
    frames(3);
    EXPECT_TRUE(other.targets().empty());
    EXPECT_FALSE(manager().isResReady());
    EXPECT_TRUE(manager().getCrossPromoConfig(4).empty());
}

TEST_F(AppInfoLoopback, AnAnswerThatIsNotJsonIsNotAskedAgain) {
    server.behave(MakerStandIn::APP_INFO, MakerStandIn::Behaviour::NotJson);
    manager().init(*root);
    ASSERT_TRUE(pumpUntil([&] { return count("parse error") == 1; }));
    // An answer that arrived but can't be parsed is final. Only failed transfers start the retry
    // wait, so one request must remain after three waits.
    frame(3 * ExternalResManager::RETRY_MS);
    frames(3);
    EXPECT_EQ(infoTargets().size(), 1u);
}

TEST_F(AppInfoLoopback, ARequestThatNeverAnswersEndsByTheTimeOutAndIsAskedAgain) {
    // The short stall limit lets the silent request fail after about 300 ms of real time. The
    // backend has to be installed before init, which sets off the first request.
    rt::HttpOptions quick;
    quick.stallTimeoutMs = 300;
    rt::Http::install(std::make_shared<rt::CurlHttp>(quick));
    server.behave(MakerStandIn::APP_INFO, MakerStandIn::Behaviour::Never);
    manager().init(*root);
    ASSERT_TRUE(pumpUntil([&] { return count("app information failed") == 1; }));
    server.behave(MakerStandIn::APP_INFO, MakerStandIn::Behaviour::Answer);
    frame(ExternalResManager::RETRY_MS);
    ASSERT_TRUE(pumpUntil([&] { return manager().isResReady(); }));
    EXPECT_EQ(infoTargets().size(), 2u);
}

TEST_F(AppInfoLoopback, AHugeAnswerIsRefusedAndNotAskedAgain) {
    // 4 << 20 is 4,194,304 bytes, meant to be over the manager's limit for an answer.
    server.behave(MakerStandIn::APP_INFO, MakerStandIn::Behaviour::Huge, 0, 4 << 20);
    manager().init(*root);
    ASSERT_TRUE(pumpUntil([&] { return count("app information refused: body larger than") == 1; }));
    // The refusal comes before any parsing result is kept, so no configuration exists at all, not
    // even an empty one.
    EXPECT_FALSE(manager().config().has_value());
    frame(2 * ExternalResManager::RETRY_MS);
    frames(3);
    EXPECT_EQ(infoTargets().size(), 1u);
}

}  // namespace
