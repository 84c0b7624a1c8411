#pragma once
#include <string>

#include "device/Analytics.h"

// The analytics entry point: named and timed events, each also traced.
class LogApp {
public:
    // Settings of this build.
    static constexpr const char* ANALYTICS_KEY = "PH7K2M9Q4XW8R3T6Y5N1";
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
