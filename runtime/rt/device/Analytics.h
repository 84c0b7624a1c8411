/*
 * Defines the interface for reporting events, with one backend that traces the calls and one that
 * keeps them in memory. Callers go through instance(), and install() swaps the backend behind it.
 * Neither backend here measures time or pairs a start with its end; they record the calls as they
 * come.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using AnalyticsParams = std::map<std::string, std::string>;

// Where the game reports what players do. Needs no keys: nothing here leaves
// the machine.
class Analytics {
public:
    virtual ~Analytics() = default;
    // Default arguments follow the static type of the call, not the override that runs, so the
    // overrides repeat the same empty default.
    virtual void logEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
    virtual void startTimedEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
    virtual void endTimedEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;

    static Analytics& instance();
    // Null restores the trace backend.
    static void install(std::shared_ptr<Analytics> analytics);
};

// Writes every call to the debug trace.
class TraceAnalytics : public Analytics {
public:
    void logEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void startTimedEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void endTimedEvent(const std::string& name, const AnalyticsParams& params = {}) override;
};

// Stores calls in order instead of tracing them: install one, run the code, then read calls().
class FakeAnalytics : public Analytics {
public:
    struct Call {
        std::string kind;  // "log", "start", "end"
        std::string name;
        AnalyticsParams params;
    };
    void logEvent(const std::string& name, const AnalyticsParams& params = {}) override {
        calls_.push_back({"log", name, params});
    }
    void startTimedEvent(const std::string& name, const AnalyticsParams& params = {}) override {
        calls_.push_back({"start", name, params});
    }
    void endTimedEvent(const std::string& name, const AnalyticsParams& params = {}) override {
        calls_.push_back({"end", name, params});
    }
    // A live view: later calls append to the same vector and may move its elements, so do not keep
    // references to single entries.
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

}  // namespace rt
