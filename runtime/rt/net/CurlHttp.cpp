/*
 * Runs a GET as a blocking curl transfer on its own thread and brings the results back through the
 * main queue. get() fills a shared Job and starts run(), which calls transfer() and then posts the
 * end; meanwhile the curl callbacks collect the body and post progress. The HttpRequest is locked
 * only inside queued tasks, so its events are dispatched by whoever drains the queue. In the other
 * direction, the shared abandoned flag tells the worker to give up.
 */
#include "rt/net/CurlHttp.h"

#include <algorithm>
#include <chrono>

#include "rt/core/MainQueue.h"
#include "rt/net/CurlSupport.h"
#include "rt/net/Url.h"

namespace rt {

using SteadyTime = std::chrono::steady_clock::time_point;

struct CurlHttp::Job {
    std::string url;
    HttpOptions options;
    // Weak, so that a running transfer does not keep alive a request its caller has dropped.
    std::weak_ptr<HttpRequest> request;
    std::shared_ptr<std::atomic<bool>> abandoned;
    // Set as the worker's last step, so that reap() can join without waiting for a transfer.
    std::atomic<bool> done{false};
    std::atomic<uint64_t> loaded{0}, total{0};
    std::atomic<bool> progressQueued{false};
    // Worker thread only, until the end is posted.
    std::string body;
    bool tooLarge = false;
    bool stalled = false;
    curl_off_t lastLoaded = 0;
    SteadyTime lastData = std::chrono::steady_clock::now();
};

namespace {
using Job = CurlHttp::Job;

// At most one progress report waits in the main queue; it reads the latest
// numbers when it runs, so a fast transfer cannot flood the queue.
void postProgress(const std::shared_ptr<Job>& job) {
    if (job->progressQueued.exchange(true)) return;
    MainQueue::post([job] {
        // Cleared before the counters are read: a number stored after this point queues a new
        // report instead of being lost.
        job->progressQueued = false;
        if (auto r = job->request.lock()) r->deliverProgress(job->loaded, job->total);
    });
}

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    size_t n = size * count;
    // A body of exactly the limit passes. With a limit of 100 and 90 bytes held, a chunk of 20 is
    // refused, since 110 > 100; returning 0 then makes curl fail the transfer, and tooLarge tells
    // transfer() why.
    if (job->body.size() + n > job->options.maxBodyBytes) {
        job->tooLarge = true;
        return 0;
    }
    job->body.append(data, n);
    return n;
}

// Carries a shared_ptr because postProgress() must share ownership of the job with the task it
// queues.
struct ProgressContext {
    std::shared_ptr<Job> job;
};

int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto& job = static_cast<ProgressContext*>(user)->job;
    // curl calls this also while no data flows, so a cancelled or dropped request ends even if the
    // server stays silent. A nonzero result aborts the transfer.
    if (*job->abandoned) return 1;
    auto now = std::chrono::steady_clock::now();
    // Tests for a change, not for growth, because curl counts from 0 again on each hop.
    if (dlNow != job->lastLoaded) {
        job->lastLoaded = dlNow;
        job->lastData = now;
        job->loaded = uint64_t(dlNow);
        job->total = uint64_t(dlTotal > 0 ? dlTotal : 0);
        postProgress(job);
    } else if (now - job->lastData > std::chrono::milliseconds(job->options.stallTimeoutMs)) {
        job->stalled = true;
        return 1;
    }
    return 0;
}

struct Outcome {
    const char* type = HttpEvent::IO_ERROR;
    int status = 0;
    std::string body, message;
};

Outcome transfer(const std::shared_ptr<Job>& job) {
    Outcome out;
    CURL* h = curl_easy_init();
    if (!h) {
        out.message = "cannot start a transfer";
        return out;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    ProgressContext progress{job};
    const HttpOptions& o = job->options;
    // Redirects are followed here, one hop at a time, so that each hop is
    // checked: curl itself follows none.
    curl::secure(h, 0, o.connectTimeoutMs, o.totalTimeoutMs);
    // curl keeps this pointer and the one to progress, so both locals must outlive the handle.
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, job.get());
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &progress);
    // Refuses an announced length that is too large before the body is read; onData() catches a
    // body whose length was not announced.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.maxBodyBytes));
    std::string url = job->url;
    CURLcode rc = CURLE_OK;
    long status = 0;
    for (long hops = 0;; ++hops) {
        // Drops the body of the redirect answer, which would otherwise stand in front of the final
        // one and count against the limit.
        job->body.clear();
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        rc = curl_easy_perform(h);
        status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        char* next = nullptr;
        // A 3xx answer without a Location header, such as 304, leaves next null and ends as an
        // ordinary non-2xx answer.
        if (rc != CURLE_OK || status < 300 || status >= 400 ||
            curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next)
            break;
        // With maxRedirects at 5, hops 0 to 4 may be followed and a redirect answered at hop 5
        // fails, so at most six requests go out.
        if (hops >= o.maxRedirects) {
            out.status = int(status);
            out.message = "more than " + std::to_string(o.maxRedirects) + " redirects";
            curl_easy_cleanup(h);
            return out;
        }
        if (!redirectAllowed(url, next)) {
            out.status = int(status);
            out.message = "redirect refused (another host, or from https to http)";
            curl_easy_cleanup(h);
            return out;
        }
        url = next;
    }
    curl_easy_cleanup(h);
    out.status = int(status);
    // When a callback aborts, curl's own code does not say why, so the job's flags are asked
    // before the curl error text is used.
    if (rc == CURLE_OK) {
        out.body = std::move(job->body);
        if (status >= 200 && status < 300)
            out.type = Event::COMPLETE;
        else
            out.message = "HTTP status " + std::to_string(status);
    } else if (job->tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        out.message = "body larger than " + std::to_string(o.maxBodyBytes) + " bytes";
    } else if (job->stalled) {
        out.message = "no data for " + std::to_string(o.stallTimeoutMs) + " ms";
    } else {
        if (curl::isSecurityError(rc)) out.type = HttpEvent::SECURITY_ERROR;
        out.message = errorText[0] ? errorText : curl_easy_strerror(rc);
    }
    return out;
}

void run(std::shared_ptr<Job> job) {
    Outcome out = transfer(job);
    if (!*job->abandoned) {
        MainQueue::post([job, out = std::move(out)] {
            HttpEvent end(out.type);
            end.status = out.status;
            end.body = out.body;
            end.message = out.message;
            if (auto r = job->request.lock()) r->deliverEnd(end);
        });
    }
    job->done = true;
}
}  // namespace

CurlHttp::CurlHttp(HttpOptions options) : options_(options) {
    curl::globalInit();
    // Built before this object, the queue outlives it: workers joined in the
    // destructor may still post.
    MainQueue::empty();
}

CurlHttp::~CurlHttp() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Every flag is set before the first join, so that the workers wind down together and not one
    // after another.
    for (auto& [thread, job] : workers_) job->abandoned->store(true);
    for (auto& [thread, job] : workers_) thread.join();
}

// The caller must hold mutex_. Finished threads are joined here, since erasing a joinable
// std::thread would terminate the program.
void CurlHttp::reap() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->second->done) {
            it->first.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

HttpRequestPtr CurlHttp::get(const std::string& url, HttpFormat format, size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>(url, format, maxBytes);
    if (std::string why = noNetwork(url); !why.empty()) {
        // No server set (or no address at all): nothing to wait for, the
        // request fails on the next drain without a thread.
        std::weak_ptr<HttpRequest> weak = request;
        MainQueue::post([weak, why] {
            HttpEvent end(HttpEvent::IO_ERROR);
            end.message = why;
            if (auto r = weak.lock()) r->deliverEnd(end);
        });
        return request;
    }
    auto job = std::make_shared<Job>();
    job->url = url;
    job->options = options_;
    // The caller can only lower the cap: with 64 MiB configured, 1000 gives 1000 and 100 MiB still
    // gives 64 MiB.
    if (maxBytes != 0) job->options.maxBodyBytes = std::min(job->options.maxBodyBytes, maxBytes);
    job->request = request;
    // Shared with the request, so the worker can still read the flag after the request is
    // destroyed.
    job->abandoned = request->abandoned();
    std::lock_guard<std::mutex> lock(mutex_);
    reap();
    workers_.emplace_back(std::thread(run, job), job);
    return request;
}

}  // namespace rt
