#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/TickInfo.h"
#include "rt/core/Object.h"

// The remote ad configuration. Answers each init exactly once: with the
// configuration, or with none. This build has no ad network to configure, so
// it asks no server and answers none on the first frame-clock tick after
// init: later than the call, as a reply would come.
class GDTConfig : public rt::Object {
public:
    using Callback = std::function<void(const std::optional<nlohmann::json>& config)>;

    static GDTConfig& getInstance();

    // The frame clock must already run. A second init before the answer
    // replaces the waiting callback.
    void init(Callback callback, rt::Object* thisObj);

    bool waiting() const { return waiting_; }

private:
    GDTConfig();
    void onTick(core::TickInfo& info);
    void answer(const std::optional<nlohmann::json>& config);

    Callback callback_;
    rt::Weak<rt::Object> thisObj_;
    bool hasThisObj_ = false;
    bool waiting_ = false;
};
