// The HTTP and reachability fakes, the JSON checks and the URL builder.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/net/FakeHttp.h"
#include "rt/net/Json.h"
#include "rt/net/Reachability.h"
#include "rt/time/Clock.h"

using namespace rt;
using nlohmann::json;

namespace {
// Both the clock and the queue are shared by the whole process, so the fixture resets them around
// each test. A delayed reply comes due only when a test moves the virtual clock itself.
class HttpFake : public ::testing::Test {
protected:
    void SetUp() override {
        // Callbacks left over from an earlier test would otherwise run inside this one and could
        // add events or trace lines to it.
        MainQueue::drain();
        Clock::install(clock);
    }
    void TearDown() override {
        MainQueue::drain();
        Clock::install(nullptr);
    }
    // "progress 4/4", "complete 200 body", "ioError 500"
    std::shared_ptr<std::vector<std::string>> record(const HttpRequestPtr& req) {
        // The listeners hold their own reference to the log, so it stays valid even if an event
        // arrives after the test has let go of its copy.
        auto log = std::make_shared<std::vector<std::string>>();
        for (auto type : {Event::COMPLETE, HttpEvent::IO_ERROR, HttpEvent::SECURITY_ERROR, HttpEvent::PROGRESS}) {
            req->listen(type, [log](Event& e) {
                // The cast relies on the request sending an HttpEvent for all four types,
                // including the general Event::COMPLETE.
                auto& h = static_cast<HttpEvent&>(e);
                if (e.type() == HttpEvent::PROGRESS)
                    log->push_back("progress " + std::to_string(h.loaded) + "/" + std::to_string(h.total));
                else
                    log->push_back(e.type() + " " + std::to_string(h.status) + (h.body.empty() ? "" : " " + h.body));
            });
        }
        return log;
    }
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    FakeHttp http;
};
using Log = std::vector<std::string>;
}  // namespace

TEST_F(HttpFake, CannedOutcomesArriveOnTheNextDrainOnly) {
    struct Case {
        FakeReply reply;
        Log expect;
    } cases[] = {
        {FakeReply::answer(200, "body"), {"progress 4/4", "complete 200 body"}},
        {FakeReply::answer(500, "oops"), {"progress 4/4", "ioError 500 oops"}},
        {FakeReply::ioError(), {"ioError 0"}},
        {FakeReply::securityError(), {"securityError 0"}},
        {FakeReply::never(), {}},
    };
    for (auto& c : cases) {
        http.setDefault(c.reply);
        auto req = http.get("https://host/x");
        auto log = record(req);
        // The listeners were attached after get() returned, so a reply sent inside the call would
        // have been lost. The empty log shows that attaching them delivers nothing either.
        EXPECT_TRUE(log->empty());
        // The extra turns give a duplicate ending the chance to show up, and give the never() case
        // the chance to send something it must not.
        for (int i = 0; i < 3; ++i) MainQueue::drain();
        EXPECT_EQ(*log, c.expect);
        // Only the never() row expects an empty log, so its request alone must still count as
        // unfinished.
        EXPECT_EQ(req->finished(), !c.expect.empty());
    }
}

TEST_F(HttpFake, DelayedReplyFollowsTheVirtualClockAndADroppedOneStaysQuiet) {
    // The rule matches by the start of the address: it has no query, yet it answers both ?x=1 and
    // ?x=2 below. The 1000 is a delay in milliseconds of virtual time.
    http.on("https://host/slow", FakeReply::answer(200, "late", 1000));
    auto req = http.get("https://host/slow?x=1");
    auto dropped = http.get("https://host/slow?x=2");
    auto log = record(req);
    auto droppedCalls = std::make_shared<int>(0);
    dropped->listen(Event::COMPLETE, [droppedCalls](Event&) { ++*droppedCalls; });
    // One millisecond short of the delay, so not even the progress event may be out yet.
    clock->advance(999);
    MainQueue::drain();
    EXPECT_TRUE(log->empty());
    // This releases the test's only reference before the reply is due. The remaining millisecond
    // then passes for both requests, but only the one still held may report.
    dropped.reset();
    clock->advance(1);
    MainQueue::drain();
    EXPECT_EQ(*log, (Log{"progress 4/4", "complete 200 late"}));
    EXPECT_EQ(*droppedCalls, 0);
    // Gives anything still queued one more turn to run out before the queue is checked.
    MainQueue::drain();
    EXPECT_TRUE(MainQueue::empty());  // no checks left behind
}

TEST_F(HttpFake, NewestMatchingRuleWinsAndRequestsAreRecorded) {
    http.on("https://host/", FakeReply::answer(200, "any"));
    http.on("https://host/getConfig", FakeReply::answer(200, "config"));
    // This address matches both rules, and the one registered second must answer. The next request
    // matches only the broad rule, and the third matches none.
    auto a = http.get("https://host/getConfig.php?id=1");
    auto b = http.get("https://host/appinfo");
    auto c = http.get("https://other/");
    auto la = record(a), lb = record(b), lc = record(c);
    MainQueue::drain();
    // Only the last entry matters here, because a progress line comes before the ending of a reply
    // with a body.
    EXPECT_EQ(la->back(), "complete 200 config");
    EXPECT_EQ(lb->back(), "complete 200 any");
    // With no matching rule and no default set in this test, a request ends as an error with
    // status 0 instead of hanging.
    EXPECT_EQ(lc->back(), "ioError 0");
    EXPECT_EQ(http.requests(), (Log{"https://host/getConfig.php?id=1", "https://host/appinfo", "https://other/"}));
}

TEST_F(HttpFake, ServerAddressAndUrlBuilder) {
    // The server address is static and outlives the test, so it is kept here and put back at the
    // end.
    std::string before = Http::server();
    ASSERT_TRUE(Http::setServer("https://maker.example/api/"));
    for (auto bad : {"ftp://maker.example", "javascript:alert(1)", "https://a b", "https://x/?q=1"}) {
        // Cleared in each round so that the count below means exactly one trace line per refused
        // address.
        Trace::clear();
        EXPECT_FALSE(Http::setServer(bad)) << bad;
        EXPECT_EQ(Trace::lines().size(), 1u);
    }
    Trace::clear();
    // The refused addresses left the accepted one in place. Its trailing slash is gone, so joining
    // "/getConfig.php" gives a single slash.
    EXPECT_EQ(Http::server(), "https://maker.example/api");
    EXPECT_EQ(Http::endpoint("/getConfig.php").add("id", "a/b").add("ver", 12).add("_r", "0.5").str(),
              "https://maker.example/api/getConfig.php?id=a%2Fb&ver=12&_r=0.5");
    // The base already has a query, so the first add() joins with & instead of a question mark. A
    // blank becomes %20 and a real plus becomes %2B, so neither can be mistaken for the other.
    EXPECT_EQ(UrlBuilder("https://h/p?a=1").add("b", "~x y+").str(), "https://h/p?a=1&b=~x%20y%2B");
    EXPECT_TRUE(Http::setServer(before));
}

TEST(HttpJson, StrictParsingKeepsTypes) {
    auto ok = Json::parse(R"({"status":"true","done":true,"n":3,"x":2.5,"a":[null]})");
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_TRUE(ok.value["status"].is_string());
    EXPECT_TRUE(ok.value["done"].is_boolean());
    EXPECT_TRUE(ok.value["n"].is_number_integer());
    EXPECT_TRUE(ok.value["x"].is_number_float());

    // These strings sit one level over the depth limit, and the next pair exactly on it. The first
    // belongs to the refused inputs below, while the second must parse.
    std::string deep(Json::kMaxDepth + 1, '['), closing(Json::kMaxDepth + 1, ']');
    std::string fine(Json::kMaxDepth, '['), fineClosing(Json::kMaxDepth, ']');
    EXPECT_TRUE(Json::parse(fine + fineClosing).ok());
    // Brackets inside a string are text and must not count towards the nesting depth.
    EXPECT_TRUE(Json::parse(R"(["[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["])").ok());
    for (std::string bad :
         {std::string(""), std::string("{"), std::string("[1,]"), std::string("{'a':1}"), std::string("/*c*/1"),
          std::string("1 2"), std::string("NaN"), std::string("<html>"), std::string("\"\xff\""), deep + closing}) {
        auto r = Json::parse(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_FALSE(r.error.empty());
        // A failed parse hands back null, not the part that was read before the error.
        EXPECT_TRUE(r.value.is_null());
    }
    // The text is valid JSON of 9 bytes, so only the limit of 5 can make it fail.
    auto big = Json::parse("[1, 2, 3]", 5);
    EXPECT_FALSE(big.ok());
    EXPECT_NE(big.error.find("exceeds"), std::string::npos);
}

TEST(HttpJson, EncodingKeepsTypesAndRefusesWhatJsonCannotCarry) {
    // The keys come out sorted, not in the order given, and 3.0 keeps its decimal part so that it
    // reads back as a float.
    EXPECT_EQ(Json::dump(json{{"b", true}, {"s", "true"}, {"n", 3}, {"f", 3.0}}),
              R"({"b":true,"f":3.0,"n":3,"s":"true"})");
    std::string out, error;
    // JSON has no spelling for NaN or infinity, and nlohmann's own dump would quietly write null
    // for them. The last value is not valid UTF-8.
    for (json bad : {json(std::nan("")), json::array({1, INFINITY}), json("\xff\xfe")}) {
        EXPECT_FALSE(Json::encode(bad, out, &error));
        EXPECT_FALSE(error.empty());
    }
    Trace::clear();
    // dump() has no error parameter, so a failure shows as an empty string and one trace line.
    EXPECT_EQ(Json::dump(json(-INFINITY)), "");
    EXPECT_EQ(Trace::lines().size(), 1u);
    Trace::clear();
}

TEST(HttpReachabilityFake, ReportsFirstProbeAndChangesOnlyWhileRunning) {
    MainQueue::drain();
    auto fake = std::make_shared<FakeReachability>();
    auto m = fake->monitor("https://maker.example/");
    Log log;
    m->listen(ReachabilityEvent::STATUS,
              [&log](Event& e) { log.push_back(static_cast<ReachabilityEvent&>(e).available ? "up" : "down"); });
    m->start();
    EXPECT_TRUE(log.empty());  // not inside start()
    MainQueue::drain();
    fake->setAvailable(false);  // no change: no report
    MainQueue::drain();
    fake->setAvailable(true);
    MainQueue::drain();
    EXPECT_EQ(log, (Log{"down", "up"}));
    EXPECT_TRUE(m->available());
    // The change queues a report, and stop() comes before the drain that would deliver it.
    fake->setAvailable(false);
    m->stop();  // the pending report of the stopped run is dropped
    MainQueue::drain();
    // A change while stopped is not reported, but the state is kept: the next run starts with
    // "up".
    fake->setAvailable(true);
    MainQueue::drain();
    EXPECT_EQ(log, (Log{"down", "up"}));
    m->start();  // a new run reports its first probe again
    MainQueue::drain();
    // The second "up" is no duplicate by the monitor's rules, since a new run does not compare
    // with what the last one reported.
    EXPECT_EQ(log, (Log{"down", "up", "up"}));
    fake->setAvailable(false);
    m.reset();  // dropped with a report queued
    MainQueue::drain();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(fake->urls(), Log{"https://maker.example/"});
}
