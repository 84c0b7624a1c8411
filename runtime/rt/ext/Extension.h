#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rt/events/EventDispatcher.h"

namespace rt {

class ExtensionStatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";
    ExtensionStatusEvent(std::string code, std::string level)
        : Event(STATUS), code(std::move(code)), level(std::move(level)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ExtensionStatusEvent>(*this); }
    std::string code;
    std::string level;
};

// A native extension. Status events come on the main thread between frames,
// never inside call(); a dropped extension is never called back.
class Extension : public EventDispatcher {
public:
    explicit Extension(std::string id) : id_(std::move(id)) {}
    const std::string& id() const { return id_; }
    virtual nlohmann::json call(const std::string& name, const std::vector<nlohmann::json>& args = {}) = 0;

private:
    std::string id_;
};
using ExtensionPtr = std::shared_ptr<Extension>;

class Extensions {
public:
    virtual ~Extensions() = default;
    // Null when the extension is not there (traced).
    virtual ExtensionPtr create(const std::string& id) = 0;

    static Extensions& instance();
    // Null restores the desktop, which has none.
    static void install(std::shared_ptr<Extensions> extensions);
};

class DesktopExtensions : public Extensions {
public:
    ExtensionPtr create(const std::string& id) override;
};

// Records calls and answers from a script. Without a script for a call it
// returns null and reports nothing.
class FakeExtension : public Extension {
public:
    using Extension::Extension;
    struct Call {
        std::string name;
        std::vector<nlohmann::json> args;
    };
    struct Status {
        std::string code, level;
    };

    nlohmann::json call(const std::string& name, const std::vector<nlohmann::json>& args = {}) override;
    // Writes every call to the trace ("extension ID: NAME ARG, ARG", texts as they are), for headless runs.
    void setTraceCalls(bool on) { traceCalls_ = on; }
    void setResult(const std::string& callName, nlohmann::json value) { results_[callName] = std::move(value); }
    // Statuses sent after each call of callName, on the next drain.
    void setStatuses(const std::string& callName, std::vector<Status> statuses) {
        statuses_[callName] = std::move(statuses);
    }
    // Sends a status on the next drain.
    void emit(const std::string& code, const std::string& level);
    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    bool traceCalls_ = false;
    std::map<std::string, nlohmann::json> results_;
    std::map<std::string, std::vector<Status>> statuses_;
};

// Only the ids added are present; create() hands out the same fake each time.
class FakeExtensions : public Extensions {
public:
    std::shared_ptr<FakeExtension> add(const std::string& id);
    ExtensionPtr create(const std::string& id) override;
    // The fake added under id, or null.
    std::shared_ptr<FakeExtension> find(const std::string& id) const;
    const std::vector<std::string>& requested() const { return requested_; }

private:
    std::map<std::string, std::shared_ptr<FakeExtension>> present_;
    std::vector<std::string> requested_;
};

}  // namespace rt
