#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A small HTTP/1.1 server on 127.0.0.1 (port chosen by the system) for tests.
// Each connection gets one answer and is closed. Unknown paths get 404.
class LoopbackServer {
public:
    // port 0: one the system chooses.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();

    void answer(const std::string& path, int status, std::string body);
    // Reads the request and never answers.
    void silent(const std::string& path);
    // Answers only once release() is called.
    void hold(const std::string& path, int status, std::string body);
    void redirect(const std::string& path, const std::string& location);
    // Announces the whole body, sends its first `sent` bytes and then stalls.
    void stallAfter(const std::string& path, std::string body, size_t sent);
    // Answers after delayMs of real time (sooner only when the server stops).
    void delay(const std::string& path, int delayMs, int status, std::string body);
    void release();

    int port() const { return port_; }
    std::string url(const std::string& pathAndQuery) const;
    // Request targets ("/path?query") in arrival order.
    std::vector<std::string> targets() const;
    // Connections waiting in silent or held routes.
    int waiting() const { return waiting_; }

    // A loopback port nobody listens on.
    static int closedPort();

private:
    enum class Mode { Answer, Silent, Held, Redirect, Stall, Delayed };
    struct Route {
        Mode mode = Mode::Answer;
        int status = 200;
        std::string body;
        size_t sent = 0;  // Stall: bytes of the body sent before stalling
        int delayMs = 0;  // Delayed: real time before the answer
    };
    void acceptLoop();
    void serve(int fd);
    bool waitFor(const std::function<bool()>& until);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> waiting_{0};
    bool released_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> targets_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testsupport
