#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "rt/events/EventDispatcher.h"

namespace rt {

// The events of an HTTP request. Non-2xx answers end as IO_ERROR with the
// status and body kept, as a failed load.
class HttpEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";

    explicit HttpEvent(std::string type) : Event(std::move(type)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<HttpEvent>(*this); }

    int status = 0;       // HTTP status; 0 when no answer came
    std::string body;     // the body's bytes as received
    std::string message;  // what went wrong, for the errors
    uint64_t loaded = 0;  // PROGRESS: bytes so far
    uint64_t total = 0;   // PROGRESS: announced length, 0 when unknown
};

// Both carry the body's bytes unchanged; the format says what was asked for.
enum class HttpFormat { Text, Binary };

// One GET. Events (Event::COMPLETE, then none; or IO_ERROR or SECURITY_ERROR;
// PROGRESS before either) come on the main thread between frames, never
// inside Http::get(). Keep the shared_ptr to hear from it: a dropped or
// cancelled request is never called back, whatever arrives later.
class HttpRequest : public EventDispatcher {
public:
    HttpRequest(std::string url, HttpFormat format, size_t maxBytes = 0);
    ~HttpRequest() override;

    const std::string& url() const { return url_; }
    HttpFormat format() const { return format_; }
    // The most body bytes this request takes; 0 leaves it to the backend.
    size_t maxBytes() const { return maxBytes_; }
    // True once it completed, failed or was cancelled.
    bool finished() const { return finished_; }
    void cancel();
    // Requests made and neither finished nor dropped (main thread).
    static int unfinished();

    // For backends, on the main thread.
    void deliverProgress(uint64_t loaded, uint64_t total);
    void deliverEnd(HttpEvent& event);
    // Set from any thread once the caller no longer wants an answer.
    std::shared_ptr<std::atomic<bool>> abandoned() const { return abandoned_; }

private:
    void markFinished();
    std::string url_;
    HttpFormat format_;
    size_t maxBytes_ = 0;
    bool finished_ = false;
    std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
};
using HttpRequestPtr = std::shared_ptr<HttpRequest>;

// Builds a URL with a query; values are percent-encoded (RFC 3986
// unreserved characters kept).
class UrlBuilder {
public:
    explicit UrlBuilder(std::string base) : url_(std::move(base)) {}
    UrlBuilder& add(std::string_view key, std::string_view value);
    UrlBuilder& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    UrlBuilder& add(std::string_view key, long long value) { return add(key, std::to_string(value)); }
    const std::string& str() const { return url_; }
    static std::string encode(std::string_view text);

private:
    std::string url_;
};

// 127.x.x.x, localhost or [::1], as UrlOrigin gives the host.
bool isLoopbackHost(const std::string& host);

class Http {
public:
    virtual ~Http() = default;
    // maxBytes ends the transfer as an I/O error once the body would grow
    // beyond it (0: the backend's own cap).
    virtual HttpRequestPtr get(const std::string& url, HttpFormat format = HttpFormat::Text, size_t maxBytes = 0) = 0;

    static Http& instance();
    // Null restores the libcurl backend.
    static void install(std::shared_ptr<Http> http);

    // The maker's server base address ("https://host/path"). Only https with
    // a host, or http to a loopback address (127.x.x.x, localhost, [::1]),
    // without credentials, are taken, the scheme in any case ("" clears it);
    // anything else is traced and ignored. With none set every request to
    // the server fails on the next drain as "no network".
    static bool setServer(const std::string& base);
    // Why setServer would refuse base; empty when it would take it.
    static std::string serverProblem(const std::string& base);
    static const std::string& server();
    // Why a request to url cannot even start ("no network: no server set"
    // for a server address made without a server); "" when it can.
    static std::string noNetwork(const std::string& url);
    // server() joined with path by exactly one '/'.
    static UrlBuilder endpoint(std::string_view path);
};

}  // namespace rt
