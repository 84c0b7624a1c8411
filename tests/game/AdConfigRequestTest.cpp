// The remote ad configuration against the maker's server stand-in on the
// loopback interface: the request, its answer, every failure, the 10,000 ms
// limit in frame-clock time and the first answer only.
#include "AdFixture.h"
#include "GDTConfig.h"
#include "MakerStandIn.h"
#include "rt/net/CurlHttp.h"
#include "rt/net/FakeHttp.h"

namespace {

using testsupport::MakerStandIn;

// The base installs the fakes, then this fixture puts the real HTTP client in their midst, so the
// tests talk to a loopback server over true sockets. Tests that need exact answer times install a
// FakeHttp over it.
class AdConfigRequest : public adtest::AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        rt::HttpOptions o;
        o.connectTimeoutMs = 3000;
        rt::Http::install(std::make_shared<rt::CurlHttp>(o));
        // The id and version in this descriptor become the query's `id` and `ver`. The device
        // exists once AdFixture::SetUp has run, so this must come after it.
        device->descriptorText =
            "<application><id>air.com.example.app</id><versionNumber>2.0.1</versionNumber></application>";
    }
    // Starts one request from a clean slate: a fresh owner and no recorded answers, so sizes
    // checked afterwards count this request alone. init gets the owner as a raw pointer, hence the
    // member that keeps it alive while frames run.
    void ask() {
        owner = std::make_shared<rt::Sprite>();
        answers.clear();
        GDTConfig::getInstance().init(
            [this](const std::optional<nlohmann::json>& c) { answers.push_back(c); }, owner.get());
    }
    std::shared_ptr<rt::Sprite> owner;
    // One entry per call of the callback. An empty vector means no answer yet; an entry without a
    // value means the answer was "no configuration".
    std::vector<std::optional<nlohmann::json>> answers;
};

TEST_F(AdConfigRequest, AsksOnceWithTheEncodedQueryAndAnswersTheObject) {
    MakerStandIn server;
    ASSERT_TRUE(rt::Http::setServer(server.base()));
    // The space and the ampersand are there to test the encoding: a raw & in the id would end the
    // parameter early.
    device->descriptorText = "<application><id>air.a b&c</id><versionNumber>2.0 beta</versionNumber></application>";
    ask();
    EXPECT_TRUE(answers.empty());  // never inside init
    // The answer crosses a real socket, so the number of frames it takes is not fixed; the test
    // pumps until it is there.
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(*answers[0], nlohmann::json::parse(MakerStandIn::defaultConfig()));
    auto targets = server.targets();
    ASSERT_EQ(targets.size(), 1u);
    // rfind with position 0 succeeds only for a match at the very start, so this is a prefix test.
    // The digits after `_r=0.` are left open.
    EXPECT_EQ(targets[0].rfind("/getConfig.php?id=air.a%20b%26c&ver=2.0%20beta&_r=0.", 0), 0u) << targets[0];
    EXPECT_EQ(targets[0].find("test="), std::string::npos);
    EXPECT_TRUE(traced("[GDTConfig] result {"));
    // Another second of frames must not bring a second call.
    frame(1000);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdConfigRequest, EveryFailureAnswersNoneOnce) {
    // Each row makes the server fail in one way and names a piece of the trace that must explain
    // it. Valid JSON that is not an object is refused too, with its kind in the reason, while
    // trailing text or 200 nested arrays count as not JSON.
    struct Case {
        const char* behaviour;  // of the stand-in, or "" to answer body
        std::string body;
        const char* why;
    } cases[] = {
        {"error", "", "HTTP status 500"},
        {"notjson", "", "not JSON"},
        {"huge:200000", "", "body larger than"},
        {"", "[1,2,3]", "a JSON array, not an object"},
        {"", "5", "a JSON number, not an object"},
        {"", "\"text\"", "a JSON string, not an object"},
        {"", std::string(200, '[') + std::string(200, ']'), "not JSON"},
        {"", "{\"appId\":1} trailing", "not JSON"},
    };
    for (auto& c : cases) {
        MakerStandIn server;
        if (*c.behaviour)
            ASSERT_TRUE(server.behave(MakerStandIn::CONFIG, c.behaviour));
        else
            server.answer(MakerStandIn::CONFIG, c.body);
        ASSERT_TRUE(rt::Http::setServer(server.base()));
        // Cleared for each case, so that a reason traced by an earlier row cannot satisfy this
        // one.
        rt::Trace::clear();
        firstTrace = 0;
        ask();
        ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); })) << c.why;
        ASSERT_EQ(answers.size(), 1u) << c.why;
        EXPECT_FALSE(answers[0].has_value()) << c.why;
        EXPECT_TRUE(traced(std::string("[GDTConfig] no configuration: ")) && traced(c.why)) << c.why;
    }
    // https to a server that speaks no TLS: refused like any other failure.
    MakerStandIn plain;
    ASSERT_TRUE(rt::Http::setServer("https://127.0.0.1:" + std::to_string(plain.port())));
    ask();
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_FALSE(answers[0].has_value());
    // Nobody listens at all.
    ASSERT_TRUE(rt::Http::setServer("http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort())));
    ask();
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_FALSE(answers[0].has_value());
}

TEST_F(AdConfigRequest, WithoutAServerItFailsOnTheFirstFrameAsNoNetwork) {
    rt::Http::setServer("");
    ask();
    // No time passes here: the failure needs a frame to be delivered in, not a delay.
    frame(0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
    EXPECT_TRUE(traced("[GDTConfig] no configuration: no network: no server set"));
}

TEST_F(AdConfigRequest, TheLimitIsTenThousandMillisecondsOfFrameClockTime) {
    MakerStandIn server;
    server.behave(MakerStandIn::CONFIG, MakerStandIn::Behaviour::Never);
    ASSERT_TRUE(rt::Http::setServer(server.base()));
    ask();
    // The server takes the request and stays silent. Nine ticks make 9000 ms and must bring
    // nothing; the tenth below reaches 10000 and ends the wait. The ticks are virtual, so the test
    // does not last ten real seconds.
    for (int tick = 1; tick <= 9; ++tick) {
        frame(1000);
        EXPECT_TRUE(answers.empty()) << "tick " << tick;
    }
    frame(1000);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
    EXPECT_TRUE(traced("no answer within 10000 ms"));
    // The timed-out request is finished and must not answer again.
    frame(5000);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdConfigRequest, ASecurityRefusalIsNoConfiguration) {
    auto http = std::make_shared<rt::FakeHttp>();
    // Replaces the client that SetUp installed, so no socket is used from here on.
    rt::Http::install(http);
    ASSERT_TRUE(rt::Http::setServer("https://maker.example"));
    http->setDefault(rt::FakeReply::securityError());
    ask();
    frame(40);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
    EXPECT_TRUE(traced("[GDTConfig] no configuration: canned security error"));
}

TEST_F(AdConfigRequest, ALateAnswerChangesNothing) {
    // On the virtual clock, so that the answer comes exactly after the limit.
    auto http = std::make_shared<rt::FakeHttp>();
    rt::Http::install(http);
    ASSERT_TRUE(rt::Http::setServer("https://maker.example"));
    // The answer is due at 10500 ms, between the limit at 10000 and the 13000 ms the frames below
    // reach, so it does come due while the test still watches.
    http->on("https://maker.example/getConfig.php", rt::FakeReply::answer(200, MakerStandIn::defaultConfig(), 10500));
    ask();
    for (int i = 0; i < 10; ++i) frame(1000);
    // This one answer is the limit's own, after ten frames of 1000 ms.
    ASSERT_EQ(answers.size(), 1u);
    for (int i = 0; i < 3; ++i) frame(1000);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
    // The request hands its size limit to the client, which is what cuts off an oversized body.
    EXPECT_EQ(http->limits().back(), GDTConfig::MAX_BYTES);

    // An answer just inside the limit counts.
    http->on("https://maker.example/getConfig.php", rt::FakeReply::answer(200, "{\"limits\":0}", 9999));
    ask();
    for (int i = 0; i < 9; ++i) frame(1000);
    // Nine frames of 1000 ms and this one add up to 9999, the moment the answer is due and 1 ms
    // before the limit.
    frame(999);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(*answers[0], nlohmann::json({{"limits", 0}}));
}

// The owner pointer ties the callback to its caller's life. Once the last shared reference is gone
// the callback must be dropped, but the request still has to finish, or waiting() would stay true.
TEST_F(AdConfigRequest, ACallerThatIsGoneIsNotCalled) {
    rt::Http::setServer("");
    int calls = 0;
    auto gone = std::make_shared<rt::Sprite>();
    GDTConfig::getInstance().init([&](const std::optional<nlohmann::json>&) { ++calls; }, gone.get());
    gone.reset();
    frame(100);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(GDTConfig::getInstance().waiting());
}

}  // namespace
