/*
 * Serves canned HTTP answers to tests from real loopback sockets. One thread accepts connections
 * and starts a further thread for each, which reads a request, copies the route set for its path
 * and acts it out: answering, waiting, redirecting or stalling. The routes, the recorded targets
 * and the release flag are shared under one mutex, and a condition variable wakes waiting
 * connections on release or shutdown. Routes should be set before the client asks, as a request
 * uses the route found when it arrives.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <stdexcept>

namespace testsupport {
namespace {
// Returns a bound socket that the caller must close, and writes the actual port to port. With
// wanted at 0 the system picks a free one, which getsockname then reads back.
int bindLoopback(int& port, int wanted = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(uint16_t(wanted));
    int on = 1;
    // A fixed port may still have old connections in TIME_WAIT from an earlier server, and without
    // this option bind could fail on it.
    if (wanted) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// send may take just part of the data, so the loop goes on from the first unsent byte. An error
// ends it silently, as a client that hangs up early is normal in these tests.
void sendAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the test process.
        ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += size_t(n);
    }
}

std::string reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 503:
            return "Service Unavailable";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}
}  // namespace

LoopbackServer::LoopbackServer(int port) {
    listenFd_ = bindLoopback(port_, port);
    // Listening starts before the thread does, so a client can connect as soon as the constructor
    // returns.
    if (::listen(listenFd_, 16) != 0) throw std::runtime_error("listen failed");
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // stop_ is atomic, but it is set under the mutex so that a thread between testing its
        // condition and going to sleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The acceptor is joined first because it adds to connections_; after that the list can be
    // walked without the lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listenFd_);
}

void LoopbackServer::answer(const std::string& path, int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = {Mode::Answer, status, std::move(body)};
}
void LoopbackServer::silent(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = {Mode::Silent, 0, ""};
}
void LoopbackServer::hold(const std::string& path, int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = {Mode::Held, status, std::move(body)};
}
void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The redirect address travels in the body field; serve moves it into the Location header and
    // sends an empty body.
    routes_[path] = {Mode::Redirect, 302, location};
}
void LoopbackServer::stallAfter(const std::string& path, std::string body, size_t sent) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = {Mode::Stall, 200, std::move(body), sent};
}
void LoopbackServer::delay(const std::string& path, int delayMs, int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = {Mode::Delayed, status, std::move(body), 0, delayMs};
}
// The flag is never reset, so one call frees the held requests waiting now and lets later ones
// through at once.
void LoopbackServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    wake_.notify_all();
}

std::string LoopbackServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::vector<std::string> LoopbackServer::targets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
}

int LoopbackServer::closedPort() {
    int port = 0;
    int fd = bindLoopback(port);
    ::close(fd);  // bound but never listening: connections are refused
    return port;
}

void LoopbackServer::acceptLoop() {
    while (!stop_) {
        // The 20 ms limit brings the loop back to look at stop_, so shutdown does not hang in
        // accept when no client comes.
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        connections_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

// Waits until `until` holds or the server stops; false when stopped first.
bool LoopbackServer::waitFor(const std::function<bool()>& until) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition runs with mutex_ held: it may read released_ directly but must not lock the
    // mutex again.
    wake_.wait(lock, [&] { return stop_ || until(); });
    return !stop_;
}

void LoopbackServer::serve(int fd) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        // Checked on every turn, so a client that connects and sends nothing cannot hold up the
        // destructor's join.
        if (stop_) return;
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, size_t(n));
        // A request line starts with a capital letter, as in GET. Other input might never contain
        // the blank line this loop waits for.
        if (!std::isupper((unsigned char)request[0])) {
            // Not HTTP (a TLS hello, say): answer in plain text at once.
            sendAll(fd, "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
            return;
        }
    }
    // "GET /target HTTP/1.1"
    size_t a = request.find(' '), b = request.find(' ', a + 1);
    if (a == std::string::npos || b == std::string::npos) return;
    bool head = request.compare(0, a, "HEAD") == 0;
    std::string target = request.substr(a + 1, b - a - 1);
    // The query is left out of the lookup but kept in the record: "/a?x=1" is listed whole and
    // matched as "/a".
    std::string path = target.substr(0, target.find('?'));
    Route route{Mode::Answer, 404, "not found"};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        targets_.push_back(target);
        // The route is copied, so the lock is not held while waiting or sending, and a later
        // change to the table leaves this request alone.
        if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    std::string extra;
    if (route.mode == Mode::Silent || route.mode == Mode::Held) {
        // Counted before the wait, so a test can watch waiting() to learn that its request has
        // arrived before it calls release().
        ++waiting_;
        // For a silent route the condition is never true, so only shutdown ends the wait, and the
        // connection closes without a reply.
        bool go = waitFor([&] { return route.mode == Mode::Held && released_; });
        --waiting_;
        if (!go) return;
    } else if (route.mode == Mode::Delayed) {
        std::unique_lock<std::mutex> lock(mutex_);
        // True here means the server is stopping. Running out the delay gives false and goes on to
        // the answer, and a release() in between just tests stop_ again.
        if (wake_.wait_for(lock, std::chrono::milliseconds(route.delayMs), [&] { return bool(stop_); })) return;
    } else if (route.mode == Mode::Redirect) {
        extra = "Location: " + route.body + "\r\n";
        route.body.clear();
    }
    std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) +
                        "\r\nContent-Length: " + std::to_string(route.body.size()) + "\r\n" + extra +
                        "Connection: close\r\n\r\n";
    // Content-Length above gives the full body size even when less follows. A stalled "abcdef"
    // with sent at 2 announces 6 bytes and delivers "ab", which keeps the client waiting for the
    // rest.
    if (!head) reply += route.mode == Mode::Stall ? route.body.substr(0, route.sent) : route.body;
    sendAll(fd, reply);
    if (route.mode == Mode::Stall) {
        ++waiting_;
        // Returning would close the socket and show the client an early end, so the connection is
        // held open until the server stops.
        waitFor([] { return false; });
        --waiting_;
    }
}

}  // namespace testsupport
