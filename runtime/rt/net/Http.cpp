#include "rt/net/Http.h"

#include <cctype>

#include "rt/core/Trace.h"
#include "rt/net/CurlHttp.h"
#include "rt/net/Url.h"

namespace rt {
namespace {
std::shared_ptr<Http>& current() {
    static std::shared_ptr<Http> h = std::make_shared<CurlHttp>();
    return h;
}
std::string& serverBase() {
    static std::string s;
    return s;
}
}  // namespace

HttpRequest::HttpRequest(std::string url, HttpFormat format, size_t maxBytes)
    : url_(std::move(url)), format_(format), maxBytes_(maxBytes) {}

HttpRequest::~HttpRequest() {
    abandoned_->store(true);
}

void HttpRequest::cancel() {
    finished_ = true;
    abandoned_->store(true);
}

void HttpRequest::deliverProgress(uint64_t loaded, uint64_t total) {
    if (finished_) return;
    HttpEvent e(HttpEvent::PROGRESS);
    e.loaded = loaded;
    e.total = total;
    dispatchEvent(e);
}

void HttpRequest::deliverEnd(HttpEvent& event) {
    if (finished_) return;
    finished_ = true;
    abandoned_->store(true);
    dispatchEvent(event);
}

UrlBuilder& UrlBuilder::add(std::string_view key, std::string_view value) {
    url_ += url_.find('?') == std::string::npos ? '?' : '&';
    url_ += encode(key) + "=" + encode(value);
    return *this;
}

std::string UrlBuilder::encode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

Http& Http::instance() {
    return *current();
}
void Http::install(std::shared_ptr<Http> http) {
    current() = http ? std::move(http) : std::make_shared<CurlHttp>();
}

std::string Http::serverProblem(const std::string& base) {
    UrlOrigin origin;
    if (!parseHttpUrl(base, origin)) return "needs http:// or https:// and a host";
    if (origin.credentials) return "must not carry a user name or password";
    if (base.find_first_of(" \t\r\n?#") != std::string::npos) return "must have no spaces, query or fragment";
    if (base.size() > 2048) return "is longer than 2048 characters";
    return {};
}

bool Http::setServer(const std::string& base) {
    if (base.empty()) {
        serverBase().clear();
        return true;
    }
    std::string problem = serverProblem(base);
    if (!problem.empty()) {
        trace("http: server address refused (" + problem + "): " + base.substr(0, 120));
        return false;
    }
    serverBase() = lowerScheme(base);
    while (serverBase().size() > 8 && serverBase().back() == '/') serverBase().pop_back();
    return true;
}

const std::string& Http::server() {
    return serverBase();
}

UrlBuilder Http::endpoint(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return UrlBuilder(serverBase() + "/" + std::string(path));
}

}  // namespace rt
