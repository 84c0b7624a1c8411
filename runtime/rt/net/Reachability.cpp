/*
 * Tells listeners whether an address can be reached, first as soon as it is known and then on each
 * change. The base monitor owns the state and the run number; a backend supplies begin() and end()
 * and sends its findings through reporter(), which moves them to the main queue. The libcurl
 * backend probes in a loop on a thread per running monitor, while the fake pushes a value set by
 * hand.
 */
#include "rt/net/Reachability.h"

#include <atomic>

#include "rt/core/MainQueue.h"
#include "rt/net/CurlSupport.h"

namespace rt {
namespace {
std::shared_ptr<Reachability>& current() {
    static std::shared_ptr<Reachability> r = std::make_shared<CurlReachability>();
    return r;
}
}  // namespace

Reachability& Reachability::instance() {
    return *current();
}
void Reachability::install(std::shared_ptr<Reachability> reachability) {
    current() = reachability ? std::move(reachability) : std::make_shared<CurlReachability>();
}

namespace {
int& awaiting() {
    static int n = 0;
    return n;
}
}  // namespace

int ReachabilityMonitor::awaitingFirstReport() {
    return awaiting();
}

void ReachabilityMonitor::start() {
    if (running_) return;
    running_ = true;
    known_ = false;
    ++awaiting();
    // Each run has its own number, and the state above is ready before begin(), which may test
    // running() at once, as the fake's push() does.
    begin(++run_);
}

void ReachabilityMonitor::stop() {
    if (!running_) return;
    // A run stopped before its first report would otherwise be counted as awaiting for good.
    if (!known_) --awaiting();
    running_ = false;
    // Makes reports still in the queue stale: if run 1 is stopped and started again, the new run
    // is 3 and a late report from 1 is dropped.
    ++run_;
    end();
}

void ReachabilityMonitor::report(uint64_t run, bool available) {
    if (!running_ || run != run_) return;
    // The first report of a run is dispatched whatever its value; later ones only when the value
    // changes.
    if (known_ && available == available_) return;
    if (!known_) --awaiting();
    known_ = true;
    available_ = available;
    ReachabilityEvent e(available);
    dispatchEvent(e);
}

// The result may be called from a worker, since the monitor is looked up only in the queued task,
// where it may already be gone.
std::function<void(bool)> ReachabilityMonitor::reporter(uint64_t run) {
    Weak<ReachabilityMonitor> weak(this);
    return [weak, run](bool available) {
        MainQueue::post([weak, run, available] {
            if (auto* m = weak.get()) m->report(run, available);
        });
    };
}

// ---- libcurl backend

namespace {
struct Control {
    std::mutex mutex;
    std::condition_variable wake;
    std::atomic<bool> stop{false};
};

int onProbeProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Control*>(user)->stop ? 1 : 0;
}

bool probe(const std::string& url, Control& control, uint32_t timeoutMs) {
    CURL* h = curl_easy_init();
    if (!h) return false;
    curl::secure(h, 5, timeoutMs, timeoutMs);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Asks for the headers alone, so a probe costs no body.
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProbeProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &control);
    CURLcode rc = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(h);
    // A server that answers with 404 or 500 counts as unreachable, and so does a chain of more
    // than five redirects.
    return rc == CURLE_OK && status >= 200 && status < 400;
}

class CurlMonitor : public ReachabilityMonitor {
public:
    CurlMonitor(std::string url, ReachabilityOptions options)
        : ReachabilityMonitor(std::move(url)), options_(options) {}
    // Must be called here and not left to the base: end() is virtual, and by the time the base
    // destructor runs this override and worker_ are gone.
    ~CurlMonitor() override { stop(); }

protected:
    void begin(uint64_t run) override {
        auto control = std::make_shared<Control>();
        control_ = control;
        auto post = reporter(run);
        std::string target = url();
        ReachabilityOptions o = options_;
        // The thread captures copies and the shared Control, not this, so it does not touch the
        // monitor.
        worker_ = std::thread([control, post, target, o] {
            for (;;) {
                bool up = probe(target, *control, o.probeTimeoutMs);
                // A probe aborted by stop returns false, which says nothing about the network and
                // must not be posted.
                if (control->stop) return;
                post(up);
                // The lock is held only around the wait and released before the next probe, so
                // end() is not kept waiting for the mutex during a transfer.
                std::unique_lock<std::mutex> lock(control->mutex);
                control->wake.wait_for(lock, std::chrono::milliseconds(up ? o.recheckMs : o.retryMs),
                                       [&] { return control->stop.load(); });
                if (control->stop) return;
            }
        });
    }
    void end() override {
        {
            // Setting stop under the mutex keeps it from falling between the worker's test and its
            // sleep, where the wake-up would be missed.
            std::lock_guard<std::mutex> lock(control_->mutex);
            control_->stop = true;
        }
        control_->wake.notify_all();
        // A later begin() assigns a new thread to worker_, which would terminate the program if
        // the old one were still joinable.
        if (worker_.joinable()) worker_.join();
    }

private:
    ReachabilityOptions options_;
    std::shared_ptr<Control> control_;
    std::thread worker_;
};
}  // namespace

CurlReachability::CurlReachability(ReachabilityOptions options) : options_(options) {
    curl::globalInit();
    MainQueue::empty();  // the queue must outlive monitors stopped at exit
}

ReachabilityMonitorPtr CurlReachability::monitor(const std::string& url) {
    return std::make_shared<CurlMonitor>(url, options_);
}

// ---- fake

class FakeReachabilityMonitor;

// Shared by the fake and its monitors, so a monitor can outlive the fake that made it.
struct FakeReachability::State {
    bool available = false;
    std::vector<Weak<FakeReachabilityMonitor>> monitors;
};

class FakeReachabilityMonitor : public ReachabilityMonitor {
public:
    FakeReachabilityMonitor(std::string url, std::shared_ptr<FakeReachability::State> state)
        : ReachabilityMonitor(std::move(url)), state_(std::move(state)) {}
    ~FakeReachabilityMonitor() override { stop(); }
    void push() {
        if (running()) post_(state_->available);
    }

protected:
    void begin(uint64_t run) override {
        // Must be set before push(), which calls it.
        post_ = reporter(run);
        push();
    }
    void end() override { post_ = nullptr; }

private:
    std::shared_ptr<FakeReachability::State> state_;
    std::function<void(bool)> post_;
};

FakeReachability::FakeReachability() : state_(std::make_shared<State>()) {}

ReachabilityMonitorPtr FakeReachability::monitor(const std::string& url) {
    urls_.push_back(url);
    auto m = std::make_shared<FakeReachabilityMonitor>(url, state_);
    // Dropped monitors are cleared out whenever a new one is made, so the list does not keep
    // growing.
    std::erase_if(state_->monitors, [](const Weak<FakeReachabilityMonitor>& w) { return w.expired(); });
    state_->monitors.emplace_back(m.get());
    return m;
}

void FakeReachability::setAvailable(bool available) {
    state_->available = available;
    // push() only queues a report, so no listener runs during the loop and the list cannot change
    // under it.
    for (auto& w : state_->monitors)
        if (auto* m = w.get()) m->push();
}

bool FakeReachability::available() const {
    return state_->available;
}

}  // namespace rt
