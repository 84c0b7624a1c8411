#pragma once
#include <memory>
#include <string>

#include "rt/events/EventDispatcher.h"

namespace rt {

// One package load. Sends Event::COMPLETE or ERROR (with message) in a later
// frame, never inside the call that started it.
class PackageLoad : public EventDispatcher {
public:
    static constexpr const char* ERROR = "ioError";

    explicit PackageLoad(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool finished() const { return finished_; }
    bool succeeded() const { return succeeded_; }
    const std::string& message() const { return message_; }

    // For the loader.
    void finish(bool ok, std::string message);

private:
    std::string name_;
    bool finished_ = false;
    bool succeeded_ = false;
    std::string message_;
};
using PackageLoadPtr = std::shared_ptr<PackageLoad>;

class PackageEvent : public Event {
public:
    PackageEvent(std::string type, std::string message) : Event(std::move(type)), message(std::move(message)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<PackageEvent>(*this); }
    std::string message;
};

// Data packages: art symbols (JSON, the art document's format) and sounds.
// Nothing loaded is ever run as code.
class Packages {
public:
    // The folder beside the app that holds packages by name.
    static void setRoot(const std::string& dir);
    static const std::string& root();

    // A package beside the app: <root>/<name>/. A folder with index.json is a
    // sound package (served by the sound backend opened on it); *.json files
    // are symbols, registered all or nothing. Completes on the next frame.
    static PackageLoadPtr load(const std::string& name);
    // A remote package: one art document over https from the configured
    // server's host only, size capped; anything else fails like a broken
    // transfer.
    static PackageLoadPtr loadUrl(const std::string& url);

    // Test hooks.
    enum class Mode { Normal, Fail, Hold };
    static void setMode(Mode mode);
    // Lets held loads go on (they then complete or fail as they would have).
    static void releaseHeld();

    static constexpr size_t kMaxRemoteBytes = 8 * 1024 * 1024;
};

}  // namespace rt
