#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "rt/net/Http.h"

namespace rt {

struct HttpOptions {
    uint32_t connectTimeoutMs = 10000;
    // No byte for this long ends the request (also while waiting for the
    // first byte of the answer).
    uint32_t stallTimeoutMs = 20000;
    // Whole request, so that even a trickling answer ends.
    uint32_t totalTimeoutMs = 600000;
    long maxRedirects = 5;
    size_t maxBodyBytes = size_t(64) << 20;
};

// GETs over libcurl, each on a worker thread of its own. Certificates are
// always verified; only http and https are spoken. A redirect is followed
// only to the same host and never from https to http.
class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpOptions options = {});
    ~CurlHttp() override;
    HttpRequestPtr get(const std::string& url, HttpFormat format = HttpFormat::Text, size_t maxBytes = 0) override;

    struct Job;

private:
    void reap();
    HttpOptions options_;
    std::mutex mutex_;
    std::vector<std::pair<std::thread, std::shared_ptr<Job>>> workers_;
};

}  // namespace rt
