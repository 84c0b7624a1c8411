/*
 * Gives a loopback server a canned reply for each known path and lets a test switch one path to
 * misbehaviour and back. answer() replaces the remembered body and status, while behave() changes
 * only what the server does and reads that pair when it needs the real reply. A path can therefore
 * recover through Behaviour::Answer after an error or a silence.
 */
#include "MakerStandIn.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef STANDIN_DATA_DIR
#define STANDIN_DATA_DIR TEST_DATA_DIR "/standin"
#endif

namespace testsupport {

std::string MakerStandIn::defaultConfig() {
    return R"({"appId":"1110000001","splashId":"2220000001","bannerId":"3330000001","bannerPosition":2,)"
           R"("interstitialId":"4440000001","videoId":"5550000001","nativeId":"6660000001","limits":3})";
}

// Needs a constructed server_, since resURL embeds base() and its port. Ids run from 101 (town) to
// 107 (airport), each pairing a thumbs entry with its info key.
std::string MakerStandIn::defaultAppInfo() const {
    static const char* names[] = {"town", "hospital", "school", "farm", "harbour", "castle", "airport"};
    std::string thumbs, info;
    for (int i = 0; i < 7; ++i) {
        std::string id = std::to_string(101 + i);
        if (i) thumbs += ",", info += ",";
        thumbs += R"({"id":")" + id + R"(","view":"icon_)" + names[i] + R"("})";
        info += "\"" + id + R"(":{"link":"https://apps.example/sibling/)" + names[i] + "\"}";
    }
    return R"({"thumbs":[)" + thumbs + R"(],"info":{)" + info + R"(},"resURL":")" + base() + PACKAGE +
           R"(","movies":[]})";
}

std::string MakerStandIn::defaultPackage() {
    std::ifstream in(std::string(STANDIN_DATA_DIR) + "/crosspromo.json", std::ios::binary);
    std::ostringstream text;
    // If the file did not open, nothing is inserted and the body is an empty string.
    text << in.rdbuf();
    return text.str();
}

MakerStandIn::MakerStandIn(int port) : server_(port) {
    bodies_[CONFIG] = defaultConfig();
    bodies_[ROOT] = "ok";
    bodies_[APP_INFO] = defaultAppInfo();
    bodies_[PACKAGE] = defaultPackage();
    bodies_[PRIVACY] = "<html><body><h1>Privacy</h1><p>Stand-in page.</p></body></html>";
    bodies_[MORE_APPS] = "<html><body><h1>More apps</h1><p>Stand-in page.</p></body></html>";
    for (auto& [path, body] : bodies_) server_.answer(path, 200, body);
}

std::string MakerStandIn::fixedBody(const std::string& path) const {
    auto it = bodies_.find(path);
    return it == bodies_.end() ? std::string() : it->second;
}

void MakerStandIn::answer(const std::string& path, std::string body, int status) {
    // Copied before the move below, so a later Answer or Delay can serve this body again.
    bodies_[path] = body;
    statuses_[path] = status;
    server_.answer(path, status, std::move(body));
}

void MakerStandIn::behave(const std::string& path, Behaviour behaviour, int delayMs, size_t hugeBytes) {
    // Only answer() fills statuses_; paths set by the constructor count as 200.
    int status = statuses_.count(path) ? statuses_.at(path) : 200;
    switch (behaviour) {
        case Behaviour::Answer:
            server_.answer(path, status, fixedBody(path));
            break;
        case Behaviour::Delay:
            server_.delay(path, delayMs, status, fixedBody(path));
            break;
        case Behaviour::Never:
            server_.silent(path);
            break;
        case Behaviour::ServerError:
            server_.answer(path, 500, "internal error");
            break;
        case Behaviour::NotJson:
            server_.answer(path, 200, "<html><body>Not here</body></html>");
            break;
        // The JSON wrapper takes 10 bytes, so hugeBytes of 100 gives 90 x's. At 10 or less the
        // bare wrapper is sent, and the unsigned subtraction cannot wrap.
        case Behaviour::Huge:
            // Valid JSON all the way, so only its size can refuse it.
            server_.answer(path, 200, "{\"pad\":\"" + std::string(hugeBytes > 10 ? hugeBytes - 10 : 0, 'x') + "\"}");
            break;
    }
}

bool MakerStandIn::behave(const std::string& path, const std::string& word) {
    auto number = [](const std::string& text, long max, long& out) {
        // Signs and spaces fail, and nine digits at most keep strtol's result within a 32-bit
        // long.
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
        out = std::strtol(text.c_str(), nullptr, 10);
        return out <= max;
    };
    long n = 0;
    if (word == "answer") {
        behave(path, Behaviour::Answer);
    } else if (word.rfind("delay:", 0) == 0 && number(word.substr(6), 600000, n)) {
        behave(path, Behaviour::Delay, int(n));
    } else if (word == "never") {
        behave(path, Behaviour::Never);
    } else if (word == "error") {
        behave(path, Behaviour::ServerError);
    } else if (word == "notjson") {
        behave(path, Behaviour::NotJson);
    } else if (word == "huge") {
        behave(path, Behaviour::Huge);
    } else if (word.rfind("huge:", 0) == 0 && number(word.substr(5), 256L << 20, n)) {
        behave(path, Behaviour::Huge, 0, size_t(n));
    } else {
        // A missing, malformed or too large number also ends here, as with delay:600001, leaving
        // the path's behaviour unchanged.
        return false;
    }
    return true;
}

}  // namespace testsupport
