#pragma once
#include <map>
#include <memory>
#include <string>

#include "LoopbackServer.h"

namespace testsupport {

// A stand-in for the maker's web server on 127.0.0.1: fixed answers for the
// ad configuration ("/getConfig.php"), the root (reachability), the app
// information ("/appinfo/getinfo/") and the two in-app pages, and scripted
// misbehaviour for any of them. Point the game at base() with --server.
class MakerStandIn {
public:
    // What one address does.
    enum class Behaviour {
        Answer,       // the fixed answer (or the one set with answer())
        Delay,        // the fixed answer after delayMs of real time
        Never,        // reads the request and never answers
        ServerError,  // 500 with a short text body
        NotJson,      // 200 with an HTML page
        Huge,         // 200 with a body of hugeBytes (16 MB unless set)
    };

    static constexpr const char* CONFIG = "/getConfig.php";
    static constexpr const char* ROOT = "/";
    static constexpr const char* APP_INFO = "/appinfo/getinfo/";
    static constexpr const char* PRIVACY = "/app-privacy1.html";
    static constexpr const char* MORE_APPS = "/appresource/pages/moreapps.html";
    // The tiles' pictures, an art document (tests/data/standin/crosspromo.json).
    static constexpr const char* PACKAGE = "/appresource/crosspromo.json";

    // The ad configuration served unless told otherwise: every identifier
    // key of the ad network, and three ad-free first launches.
    static std::string defaultConfig();
    // The app information: seven tiles, no cartoons, their package on this server.
    std::string defaultAppInfo() const;
    static std::string defaultPackage();

    // port 0: a free one chosen by the system.
    explicit MakerStandIn(int port = 0);

    // "http://127.0.0.1:PORT", the value for --server.
    std::string base() const { return server_.url(""); }
    int port() const { return server_.port(); }

    // Replaces the fixed answer of a path (status 200 unless given).
    void answer(const std::string& path, std::string body, int status = 200);
    void behave(const std::string& path, Behaviour behaviour, int delayMs = 0, size_t hugeBytes = size_t(16) << 20);
    // "answer", "delay:MS", "never", "error", "notjson", "huge[:BYTES]";
    // false for anything else.
    bool behave(const std::string& path, const std::string& word);

    // Request targets ("/getConfig.php?id=..."), in arrival order.
    std::vector<std::string> targets() const { return server_.targets(); }
    LoopbackServer& server() { return server_; }

private:
    std::string fixedBody(const std::string& path) const;
    LoopbackServer server_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, int> statuses_;
};

}  // namespace testsupport
