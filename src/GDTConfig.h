#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/TickInfo.h"
#include "rt/core/Object.h"
#include "rt/net/Http.h"

// The remote ad configuration, asked once at start-up from the maker's
// server ("/getConfig.php"). Answers each init exactly once, never inside
// init: with the decoded JSON object, or with none on any failure (no
// network, a server error or refusal, a body that is not a JSON object, or
// no answer within 10,000 ms of frame-clock time). What comes after the
// first answer is ignored.
class GDTConfig : public rt::Object {
public:
    using Callback = std::function<void(const std::optional<nlohmann::json>& config)>;

    static constexpr uint32_t TIME_LIMIT_MS = 10000;
    // An ad configuration is a few hundred bytes; more is not one.
    static constexpr size_t MAX_BYTES = 64 * 1024;

    static GDTConfig& getInstance();

    // The frame clock must already run. A second init before the answer
    // replaces the first request and its callback.
    void init(Callback callback, rt::Object* thisObj, bool test = false);

    bool waiting() const { return waiting_; }
    uint32_t times() const { return times_; }
    // The address of the last request.
    const std::string& address() const { return address_; }

private:
    GDTConfig();
    void onTick(core::TickInfo& info);
    void onEnd(rt::Event& event);
    void answer(const std::optional<nlohmann::json>& config);

    Callback callback_;
    rt::Weak<rt::Object> thisObj_;
    bool hasThisObj_ = false;
    bool waiting_ = false;
    uint32_t times_ = 0;
    std::string address_;
    rt::HttpRequestPtr request_;
};
