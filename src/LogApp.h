#pragma once
#include <string>

#include "rt/device/Analytics.h"

// The analytics entry point: named and timed events, each also traced.
class LogApp {
public:
    // The analytics key is a setting, never part of the source: read from
    // PLAYHALL_ANALYTICS_KEY where an analytics extension exists to take it.
    static std::string analyticsKey();
    static constexpr const char* VERSION = "1.0.0";

    static LogApp& getInstance();

    void init();
    void logEvent(const std::string& name, const rt::AnalyticsParams& params = {});
    void startTimer(const std::string& name);
    void stopTimer(const std::string& name);

private:
    LogApp() = default;
    bool initialised_ = false;
};
