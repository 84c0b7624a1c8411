/*
 * Keeps the state of requests, builds URLs and holds the installed backend and the server address.
 * A backend reports through deliverProgress() and deliverEnd(), which go quiet once the request is
 * finished. The backend, the server address and the count of unfinished requests are
 * function-local statics without a lock, so they belong to the main thread. endpoint() and
 * noNetwork() work as a pair: an address made without a server starts with '/', and that is how it
 * is recognised later.
 */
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

int& unfinishedCount() {
    static int n = 0;
    return n;
}
}  // namespace

HttpRequest::HttpRequest(std::string url, HttpFormat format, size_t maxBytes)
    : url_(std::move(url)), format_(format), maxBytes_(maxBytes) {
    ++unfinishedCount();
}

HttpRequest::~HttpRequest() {
    markFinished();
}

int HttpRequest::unfinished() {
    return unfinishedCount();
}

// Reached from cancel(), deliverEnd() and the destructor, often more than once for one request;
// the test lowers the count only the first time.
void HttpRequest::markFinished() {
    if (!finished_) --unfinishedCount();
    finished_ = true;
    abandoned_->store(true);
}

void HttpRequest::cancel() {
    markFinished();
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
    // Comes before the dispatch, so that a handler already sees finished() as true and its own
    // cancel() changes nothing.
    markFinished();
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
    // Unsigned, because a negative char would be invalid for isalnum() and would index outside
    // hex. Byte 0xC3 gives 12 and 3, written "%C3".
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
// The old backend is destroyed here unless someone else owns it, which for CurlHttp means joining
// its workers. References from instance() end with it.
void Http::install(std::shared_ptr<Http> http) {
    current() = http ? std::move(http) : std::make_shared<CurlHttp>();
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 written as four decimal numbers.
    int parts = 0, value = -1;
    for (size_t i = 0; i <= host.size(); ++i) {
        // The end of the text closes the last number as a dot would. A value of -1 means no digit
        // yet, so "127..0.1" and "" fail; "127.1" has good numbers but only two parts.
        if (i == host.size() || host[i] == '.') {
            if (value < 0 || value > 255) return false;
            if (parts == 0 && value != 127) return false;
            ++parts;
            value = -1;
        } else if (host[i] >= '0' && host[i] <= '9') {
            value = (value < 0 ? 0 : value * 10) + (host[i] - '0');
            // Checked at each digit, so a long run of digits cannot overflow value.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts == 4;
}

std::string Http::serverProblem(const std::string& base) {
    UrlOrigin origin;
    if (base.find_first_of(" \t\r\n?#") != std::string::npos) return "must have no spaces, query or fragment";
    if (!parseHttpUrl(base, origin)) return "needs http:// or https:// and a host";
    if (origin.credentials) return "must not carry a user name or password";
    // Plain http would let anyone on the way rewrite the answers.
    if (origin.scheme == "http" && !isLoopbackHost(origin.host)) return "http only to a loopback address";
    if (base.size() > 2048) return "is longer than 2048 characters";
    return {};
}

bool Http::setServer(const std::string& base) {
    if (base.empty()) {
        serverBase().clear();
        return true;
    }
    std::string problem = serverProblem(base);
    // A refused address leaves the previous server in place.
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

std::string Http::noNetwork(const std::string& url) {
    UrlOrigin origin;
    if (parseHttpUrl(url, origin)) return {};
    return !url.empty() && url.front() == '/' ? "no network: no server set" : "no network: not an http(s) address";
}

// The path is joined as it is, without percent-encoding; only what add() appends is encoded.
UrlBuilder Http::endpoint(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return UrlBuilder(serverBase() + "/" + std::string(path));
}

}  // namespace rt
