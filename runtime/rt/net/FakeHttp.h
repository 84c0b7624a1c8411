#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rt/net/Http.h"

namespace rt {

struct FakeReply {
    enum class Kind { Answer, IoError, SecurityError, Never };
    Kind kind = Kind::IoError;
    int status = 200;
    std::string body;
    uint32_t delayMs = 0;  // on the installed clock

    static FakeReply answer(int status, std::string body, uint32_t delayMs = 0) {
        return {Kind::Answer, status, std::move(body), delayMs};
    }
    static FakeReply ioError(uint32_t delayMs = 0) { return {Kind::IoError, 0, "", delayMs}; }
    static FakeReply securityError() { return {Kind::SecurityError, 0, "", 0}; }
    static FakeReply never() { return {Kind::Never, 0, "", 0}; }
};

// Canned HTTP for tests. A reply is delivered on the first main-queue drain
// at which the clock has reached its delay (at the earliest the next drain);
// until then the request keeps one check queued, so MainQueue::empty() stays
// false while a delayed reply is pending.
class FakeHttp : public Http {
public:
    // URLs starting with prefix get this reply; the rule added last wins.
    void on(std::string urlPrefix, FakeReply reply) { rules_.push_back({std::move(urlPrefix), std::move(reply)}); }
    // For URLs no rule matches; an I/O error unless set.
    void setDefault(FakeReply reply) { default_ = std::move(reply); }
    HttpRequestPtr get(const std::string& url, HttpFormat format = HttpFormat::Text, size_t maxBytes = 0) override;
    const std::vector<std::string>& requests() const { return requests_; }
    // The body limit each request was made with, in the order of requests().
    const std::vector<size_t>& limits() const { return limits_; }

private:
    struct Rule {
        std::string prefix;
        FakeReply reply;
    };
    std::vector<Rule> rules_;
    FakeReply default_;
    std::vector<std::string> requests_;
    std::vector<size_t> limits_;
};

}  // namespace rt
