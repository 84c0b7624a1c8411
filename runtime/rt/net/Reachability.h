#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rt/events/EventDispatcher.h"

namespace rt {

class ReachabilityEvent : public Event {
public:
    static constexpr const char* STATUS = "reachability";
    explicit ReachabilityEvent(bool available) : Event(STATUS), available(available) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ReachabilityEvent>(*this); }
    bool available;
};

// Watches whether a URL answers. After start() it reports the first probe's
// result and then every change, on the main thread between frames; nothing
// of a run arrives after stop().
class ReachabilityMonitor : public EventDispatcher {
public:
    explicit ReachabilityMonitor(std::string url) : url_(std::move(url)) {}
    const std::string& url() const { return url_; }
    void start();
    void stop();
    bool running() const { return running_; }
    // What was last reported; false before the first report.
    bool available() const { return available_; }
    // Running monitors that have not reported yet (main thread).
    static int awaitingFirstReport();

protected:
    // Backends start and end probing for one run; end() is also called from
    // the subclass destructor through stop().
    virtual void begin(uint64_t run) = 0;
    virtual void end() = 0;
    // Main thread: a probe result of the given run.
    void report(uint64_t run, bool available);
    // A thread-safe way to report for a run through the main queue.
    std::function<void(bool)> reporter(uint64_t run);

private:
    std::string url_;
    bool running_ = false;
    bool known_ = false;
    bool available_ = false;
    uint64_t run_ = 0;
};
using ReachabilityMonitorPtr = std::shared_ptr<ReachabilityMonitor>;

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual ReachabilityMonitorPtr monitor(const std::string& url) = 0;

    static Reachability& instance();
    // Null restores the libcurl backend.
    static void install(std::shared_ptr<Reachability> reachability);
};

struct ReachabilityOptions {
    uint32_t retryMs = 5000;     // between probes while unreachable
    uint32_t recheckMs = 30000;  // between probes while reachable
    uint32_t probeTimeoutMs = 10000;
};

// Probes with a HEAD request on a worker thread per running monitor; any 2xx
// or 3xx answer counts as reachable.
class CurlReachability : public Reachability {
public:
    explicit CurlReachability(ReachabilityOptions options = {});
    ReachabilityMonitorPtr monitor(const std::string& url) override;

private:
    ReachabilityOptions options_;
};

// Switched by the test: every running monitor reports the state it is set to.
class FakeReachability : public Reachability {
public:
    FakeReachability();
    ReachabilityMonitorPtr monitor(const std::string& url) override;
    void setAvailable(bool available);
    bool available() const;
    // URLs of the monitors made so far.
    const std::vector<std::string>& urls() const { return urls_; }

    struct State;

private:
    std::shared_ptr<State> state_;
    std::vector<std::string> urls_;
};

}  // namespace rt
