/*
 * Checks the text that log() and LogApp leave in the trace, and the calls LogApp passes on to the
 * analytics service. The service is installed globally and LogApp is a shared instance, so the
 * tests clear the service again when they finish. Trace checks read the newest line, so each has
 * to follow directly on the step it examines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LogApp.h"
#include "log.h"
#include "rt/core/Trace.h"
#include "rt/device/Analytics.h"

namespace {

const std::string& lastLine() {
    // The function returns a reference, so the value for an empty trace has to outlive the call.
    static const std::string none;
    return rt::Trace::lines().empty() ? none : rt::Trace::lines().back();
}

TEST(CoreLog, SubjectClassNameInBracketsThenValuesByCommas) {
    rt::Object item;
    item.setClassName("ui.f1.UCamera");
    log(&item, 2, "photo");
    EXPECT_EQ(lastLine(), "[ui.f1.UCamera] 2,photo");

    log(&item, 0.5, true, rt::Point{1, 2.25});
    EXPECT_EQ(lastLine(), "[ui.f1.UCamera] 0.5,true,(x=1, y=2.25)");

    // A string subject is used as the bracketed name itself, and with no values the space after
    // the bracket remains.
    log("ui.shiwai.Chair");
    EXPECT_EQ(lastLine(), "[ui.shiwai.Chair] ");
    log(static_cast<rt::Object*>(nullptr), 1);
    EXPECT_EQ(lastLine(), "[null] 1");
}

class LogAppTest : public ::testing::Test {
protected:
    // fake is declared further down but is already built here, because member initialisers run
    // before the constructor body.
    LogAppTest() { rt::Analytics::install(fake); }
    ~LogAppTest() override { rt::Analytics::install(nullptr); }
    std::shared_ptr<rt::FakeAnalytics> fake = std::make_shared<rt::FakeAnalytics>();
};

TEST_F(LogAppTest, EventsReachTheServiceAndTheTrace) {
    auto& app = LogApp::getInstance();
    app.init();
    app.logEvent("开始按钮", {{"scene", "start"}});
    EXPECT_EQ(lastLine(), "[LOG]开始按钮");
    app.startTimer("大场景计时");
    EXPECT_EQ(lastLine(), "[LOG]开始计时事件大场景计时");
    app.stopTimer("大场景计时");
    EXPECT_EQ(lastLine(), "[LOG]停止计时事件大场景计时");
    // Stopping a timer never started is passed on unchanged.
    app.stopTimer("进入");
    ASSERT_EQ(fake->calls().size(), 4u);
    EXPECT_EQ(fake->calls()[0].kind, "log");
    EXPECT_EQ(fake->calls()[0].params.at("scene"), "start");
    EXPECT_EQ(fake->calls()[1].kind, "start");
    EXPECT_EQ(fake->calls()[2].kind, "end");
    EXPECT_EQ(fake->calls()[3].name, "进入");
}

// The event trace follows the send; timer traces come first.
TEST(LogAppOrder, TraceAfterEventBeforeTimers) {
    struct Recorder : rt::Analytics {
        void logEvent(const std::string& n, const rt::AnalyticsParams&) override { note("send " + n); }
        void startTimedEvent(const std::string& n, const rt::AnalyticsParams&) override { note("start " + n); }
        void endTimedEvent(const std::string& n, const rt::AnalyticsParams&) override { note("end " + n); }
        // Stores the trace line that was newest at the moment of the call, which makes the order
        // of sending and tracing visible.
        void note(const std::string& what) { order.push_back(what + " after " + lastLine()); }
        std::vector<std::string> order;
    };
    auto rec = std::make_shared<Recorder>();
    rt::Analytics::install(rec);
    // Puts a known line last: "send e after -" then shows that the event's own trace was not yet
    // written.
    rt::trace("-");
    LogApp::getInstance().logEvent("e");
    LogApp::getInstance().startTimer("t");
    LogApp::getInstance().stopTimer("t");
    rt::Analytics::install(nullptr);
    EXPECT_EQ(rec->order, (std::vector<std::string>{"send e after -", "start t after [LOG]开始计时事件t",
                                                    "end t after [LOG]停止计时事件t"}));
}

}  // namespace
