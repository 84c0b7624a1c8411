#include "LogApp.h"

#include <cstdlib>

#include "rt/core/Trace.h"

LogApp& LogApp::getInstance() {
    static LogApp* instance = new LogApp();  // lives for the run
    return *instance;
}

std::string LogApp::analyticsKey() {
    const char* key = std::getenv("PLAYHALL_ANALYTICS_KEY");
    return key ? key : "";
}

void LogApp::init() {
    // The runtime's analytics backend is ready without a key; the key and
    // version stay settings of this build.
    initialised_ = true;
}

void LogApp::logEvent(const std::string& name, const rt::AnalyticsParams& params) {
    rt::Analytics::instance().logEvent(name, params);
    rt::trace("[LOG]" + name);
}

void LogApp::startTimer(const std::string& name) {
    rt::trace("[LOG]开始计时事件" + name);
    rt::Analytics::instance().startTimedEvent(name);
}

void LogApp::stopTimer(const std::string& name) {
    rt::trace("[LOG]停止计时事件" + name);
    rt::Analytics::instance().endTimedEvent(name);
}
