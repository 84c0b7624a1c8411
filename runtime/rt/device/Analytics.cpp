/*
 * Holds the backend in use and implements the default one, which turns each call into a line of
 * the debug trace.
 */
#include "rt/device/Analytics.h"

#include "rt/core/Trace.h"

namespace rt {
namespace {
std::shared_ptr<Analytics>& current() {
    static std::shared_ptr<Analytics> a = std::make_shared<TraceAnalytics>();
    return a;
}

void write(const char* kind, const std::string& name, const AnalyticsParams& params) {
    std::string line = std::string("analytics ") + kind + " " + name;
    // The map iterates in key order, so a "buy" event logged with b=2 and a=1 traces as "analytics
    // log buy a=1 b=2".
    for (auto& [k, v] : params) line += " " + k + "=" + v;
    trace(line);
}
}  // namespace

Analytics& Analytics::instance() {
    return *current();
}
void Analytics::install(std::shared_ptr<Analytics> analytics) {
    // This releases the old backend, so a reference from instance() should not be kept across an
    // install.
    current() = analytics ? std::move(analytics) : std::make_shared<TraceAnalytics>();
}

void TraceAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
    write("log", name, params);
}
void TraceAnalytics::startTimedEvent(const std::string& name, const AnalyticsParams& params) {
    write("start", name, params);
}
void TraceAnalytics::endTimedEvent(const std::string& name, const AnalyticsParams& params) {
    write("end", name, params);
}

}  // namespace rt
