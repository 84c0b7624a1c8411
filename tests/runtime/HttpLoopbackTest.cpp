// libcurl against a real server on the loopback interface.
#include <gtest/gtest.h>

#include <thread>

#include "../support/LoopbackServer.h"
#include "rt/core/MainQueue.h"
#include "rt/net/CurlHttp.h"
#include "rt/net/Reachability.h"

using namespace rt;
using testsupport::LoopbackServer;

namespace {
// What one request has delivered so far. A status of -1 means no ending has arrived, which differs
// from 0, the status of a failure without any HTTP answer.
struct Seen {
    std::vector<std::string> types;
    int status = -1;
    std::string body, message;
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    // Looking at the last entry is enough because progress comes before the ending. A progress
    // event after it would make this false again.
    bool ended() const { return !types.empty() && types.back() != HttpEvent::PROGRESS; }
};

std::shared_ptr<Seen> watch(const HttpRequestPtr& req) {
    auto seen = std::make_shared<Seen>();
    for (auto type : {Event::COMPLETE, HttpEvent::IO_ERROR, HttpEvent::SECURITY_ERROR, HttpEvent::PROGRESS}) {
        req->listen(type, [seen](Event& e) {
            auto& h = static_cast<HttpEvent&>(e);
            seen->types.push_back(e.type());
            // Status, body and message belong to the ending, so a progress event must not
            // overwrite them.
            if (e.type() == HttpEvent::PROGRESS) {
                seen->progress.emplace_back(h.loaded, h.total);
                return;
            }
            seen->status = h.status;
            seen->body = h.body;
            seen->message = h.message;
        });
    }
    return seen;
}

// Drains the main queue until done() or about 15 s have passed.
template <class F>
bool pumpUntil(F done) {
    // The queue is drained before done() is asked, and the listeners run in that drain on this
    // thread, so the tests read Seen without a lock.
    for (int i = 0; i < 1500; ++i) {
        MainQueue::drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class HttpLoopback : public ::testing::Test {
protected:
    void SetUp() override { MainQueue::drain(); }
    // The limits are small so that failures come quickly: a silent server is given up after 1 s.
    // The body limit lies between the 150000 bytes that must pass and the 300000 that must not.
    HttpOptions options() {
        HttpOptions o;
        o.connectTimeoutMs = 3000;
        o.stallTimeoutMs = 1000;
        o.maxBodyBytes = 200000;
        return o;
    }
    LoopbackServer server;
};
}  // namespace

TEST_F(HttpLoopback, OutcomesOfOneGet) {
    server.answer("/ok", 200, "hello");
    server.answer("/huge", 200, std::string(300000, 'x'));
    // A redirect on the same server is followed, and the caller sees only the final 200. The
    // endless one below is given up and reports the 302 it stopped at.
    server.redirect("/moved", "/ok");
    server.redirect("/loop", "/loop");
    // The same server under another host name: a hop elsewhere is refused.
    server.redirect("/away", "http://localhost:" + std::to_string(server.port()) + "/ok");
    server.silent("/never");
    // Nothing listens on this port, so the connection itself fails and there is no HTTP status to
    // report.
    std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/ok";
    // The TLS handshake meets a server that speaks plain HTTP. That must end as a security error,
    // not as an ordinary I/O error.
    std::string tlsToPlain = "https://127.0.0.1:" + std::to_string(server.port()) + "/ok";
    struct Case {
        std::string url;
        const char* type;
        int status;
        std::string body;
    } cases[] = {
        {server.url("/ok"), Event::COMPLETE, 200, "hello"},
        {server.url("/moved"), Event::COMPLETE, 200, "hello"},
        {server.url("/missing"), HttpEvent::IO_ERROR, 404, "not found"},
        {server.url("/loop"), HttpEvent::IO_ERROR, 302, ""},
        {server.url("/away"), HttpEvent::IO_ERROR, 302, ""},
        {server.url("/huge"), HttpEvent::IO_ERROR, 200, ""},
        {server.url("/never"), HttpEvent::IO_ERROR, 0, ""},
        {closed, HttpEvent::IO_ERROR, 0, ""},
        {tlsToPlain, HttpEvent::SECURITY_ERROR, 0, ""},
        {"ftp://127.0.0.1/x", HttpEvent::IO_ERROR, 0, ""},
        {"", HttpEvent::IO_ERROR, 0, ""},
    };
    CurlHttp http(options());
    std::vector<std::pair<HttpRequestPtr, std::shared_ptr<Seen>>> running;
    // The requests are started together, so the slow failures overlap instead of adding up. Each
    // gets its listeners before the next drain, so no event can be missed.
    for (auto& c : cases) {
        auto req = http.get(c.url);
        running.emplace_back(req, watch(req));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& seen = *running[i].second;
        // The checks below would read the default values of Seen if the request had not ended, so
        // a timeout stops the test here.
        ASSERT_TRUE(pumpUntil([&] { return seen.ended(); })) << cases[i].url;
        EXPECT_EQ(seen.types.back(), cases[i].type) << cases[i].url << ": " << seen.message;
        EXPECT_EQ(seen.status, cases[i].status) << cases[i].url;
        // The oversized answer shows the rule for a broken-off transfer: its status of 200 is
        // kept, but the body already received is not handed out.
        EXPECT_EQ(seen.body, cases[i].body) << cases[i].url;
        if (seen.types.back() != Event::COMPLETE) {
            EXPECT_FALSE(seen.message.empty()) << cases[i].url;
        }
        EXPECT_TRUE(running[i].first->finished());
    }
    // Exactly one end each, also after more drains.
    MainQueue::drain();
    for (auto& [req, seen] : running) {
        auto ends = std::count_if(seen->types.begin(), seen->types.end(),
                                  [](const std::string& t) { return t != HttpEvent::PROGRESS; });
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(HttpLoopback, ARequestsOwnLimitStopsItsTransfer) {
    server.answer("/body", 200, std::string(150000, 'p'));
    CurlHttp http(options());  // the backend takes 200000 bytes
    // The limit is inclusive: 149999 refuses a body of 150000 bytes and 150000 accepts it. Zero
    // sets no limit of the request's own, so only the backend's 200000 applies.
    struct Case {
        size_t limit;
        const char* type;
    } cases[] = {{1000, HttpEvent::IO_ERROR}, {149999, HttpEvent::IO_ERROR}, {150000, Event::COMPLETE}, {0, Event::COMPLETE}};
    for (auto& c : cases) {
        auto req = http.get(server.url("/body"), HttpFormat::Binary, c.limit);
        auto seen = watch(req);
        ASSERT_TRUE(pumpUntil([&] { return seen->ended(); })) << c.limit;
        EXPECT_EQ(seen->types.back(), c.type) << c.limit << ": " << seen->message;
        if (c.type == HttpEvent::IO_ERROR) {
            // The message must name the request's own limit, not the larger one of the backend.
            EXPECT_EQ(seen->message, "body larger than " + std::to_string(c.limit) + " bytes");
            EXPECT_TRUE(seen->body.empty());
            // Progress must not show more than the limit either, even for the piece of data that
            // went over it.
            for (auto [loaded, total] : seen->progress) EXPECT_LE(loaded, c.limit);
        }
    }
}

TEST_F(HttpLoopback, NothingArrivesInsideTheCallOrBeforeTheQueueIsDrained) {
    server.answer("/ok", 200, "hello");
    CurlHttp http(options());
    auto req = http.get(server.url("/ok"));
    auto seen = watch(req);
    // Wait until the worker has posted its result without running the queue.
    for (int i = 0; i < 1500 && MainQueue::empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The queue may have filled with a progress event first. The pause gives the worker time to
    // post the ending too, so the check below covers both.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(seen->types.empty());
    ASSERT_TRUE(pumpUntil([&] { return seen->ended(); }));
    EXPECT_EQ(seen->body, "hello");
}

TEST_F(HttpLoopback, QueryValuesAreEncodedAndProgressIsReported) {
    server.answer("/echo", 200, std::string(150000, 'b'));
    CurlHttp http(options());
    // The values hold characters that would split or end a parameter if they were sent as they
    // are.
    auto req = http.get(UrlBuilder(server.url("/echo")).add("name", "a b&c=d").add("zh", "中").add("n", 7).str(),
                        HttpFormat::Binary);
    auto seen = watch(req);
    ASSERT_TRUE(pumpUntil([&] { return seen->ended(); }));
    ASSERT_EQ(seen->types.back(), Event::COMPLETE);
    EXPECT_EQ(seen->body.size(), 150000u);
    // The server sees the raw target: & and = inside a value are escaped, and the Chinese
    // character becomes its three UTF-8 bytes E4 B8 AD. The single entry also shows that only one
    // request was sent.
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/echo?name=a%20b%26c%3Dd&zh=%E4%B8%AD&n=7"});
    ASSERT_FALSE(seen->progress.empty());
    uint64_t last = 0;
    for (auto [loaded, total] : seen->progress) {
        EXPECT_GE(loaded, last);
        // A total of 0 is allowed for progress reported before the length is known.
        EXPECT_TRUE(total == 0 || total == 150000u);
        EXPECT_LE(loaded, 150000u);
        last = loaded;
    }
}

TEST_F(HttpLoopback, LateAnswerToADroppedOrCancelledRequestHarmsNothing) {
    // The server keeps its answers back until release(), so both requests are certain to be under
    // way when they are given up.
    server.hold("/late", 200, "late");
    CurlHttp http(options());
    auto calls = std::make_shared<int>(0);
    auto dropped = http.get(server.url("/late"));
    auto cancelled = http.get(server.url("/late"));
    // The braces hold copies of both pointers, but only until the loop ends. After that,
    // dropped.reset() really lets go of the test's last reference.
    for (auto& r : {dropped, cancelled}) r->listen(Event::COMPLETE, [calls](Event&) { ++*calls; });
    // Without this wait a request could be given up before it reached the server, and no late
    // answer would exist to test.
    ASSERT_TRUE(pumpUntil([&] { return server.waiting() == 2; }));
    dropped.reset();
    cancelled->cancel();
    server.release();
    ASSERT_TRUE(pumpUntil([&] { return server.waiting() == 0; }));
    // About 200 ms of further turns, so that an answer delivered by mistake would be counted.
    for (int i = 0; i < 20; ++i) {
        MainQueue::drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(*calls, 0);
    // Cancelling finishes a request at once for its owner, although no complete event is sent.
    EXPECT_TRUE(cancelled->finished());
}

TEST_F(HttpLoopback, ReachabilityOfARealServer) {
    server.answer("/", 200, "up");
    ReachabilityOptions o;
    // Short enough that the 100 ms of waiting further down covers several new probes.
    o.retryMs = 20;
    o.probeTimeoutMs = 3000;
    CurlReachability reach(o);
    auto up = reach.monitor(server.url("/"));
    auto down = reach.monitor("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/");
    std::vector<std::string> log;
    for (auto& m : {up, down}) {
        // The listener takes a plain pointer because a shared one, stored inside the monitor
        // itself, would keep the monitor alive for good.
        m->listen(ReachabilityEvent::STATUS, [&log, mon = m.get()](Event& e) {
            log.push_back(mon->url() + (static_cast<ReachabilityEvent&>(e).available ? " up" : " down"));
        });
        m->start();
    }
    // The two first reports may come in either order, so the monitors are asked for their state
    // instead of comparing the log.
    ASSERT_TRUE(pumpUntil([&] { return log.size() >= 2; }));
    EXPECT_TRUE(up->available());
    EXPECT_FALSE(down->available());
    // The unreachable one is probed again every 20 ms but repeats no report.
    for (int i = 0; i < 10; ++i) {
        MainQueue::drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(log.size(), 2u);
    // The listeners hold the local log by reference, so both monitors are stopped before it goes
    // out of scope. Stopping must not add a report of its own.
    up->stop();
    down->stop();
    MainQueue::drain();
    EXPECT_EQ(log.size(), 2u);
}
