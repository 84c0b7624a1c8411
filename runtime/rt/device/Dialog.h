#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/events/EventDispatcher.h"

namespace rt {

class AlertEvent : public Event {
public:
    static constexpr const char* ANSWER = "alertAnswer";
    explicit AlertEvent(int button) : Event(ANSWER), button(button) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<AlertEvent>(*this); }
    int button;  // 0 for the first label, 1 for the second
};

// An alert on screen. Sends one AlertEvent between frames when answered;
// a dropped alert is never called back.
class Alert : public EventDispatcher {
public:
    std::string title, message, firstLabel, secondLabel;
    bool answered() const { return answered_; }
    // For backends, on the main thread.
    void deliverAnswer(int button);

private:
    bool answered_ = false;
};
using AlertPtr = std::shared_ptr<Alert>;

// Two-button alerts. Never blocks the frame loop.
class Dialog {
public:
    virtual ~Dialog() = default;
    virtual bool available() const = 0;
    // Null when alerts are not available (traced).
    virtual AlertPtr show(const std::string& title, const std::string& message, const std::string& firstLabel,
                          const std::string& secondLabel) = 0;

    static Dialog& instance();
    // Null restores the desktop backend.
    static void install(std::shared_ptr<Dialog> dialog);
};

// The desktop has no alert that would not block the frame loop.
class DesktopDialog : public Dialog {
public:
    bool available() const override { return false; }
    AlertPtr show(const std::string& title, const std::string& message, const std::string& firstLabel,
                  const std::string& secondLabel) override;
};

// Records alerts; the test answers them.
class FakeDialog : public Dialog {
public:
    bool available() const override { return available_; }
    void setAvailable(bool v) { available_ = v; }
    AlertPtr show(const std::string& title, const std::string& message, const std::string& firstLabel,
                  const std::string& secondLabel) override;
    // Every alert shown, oldest first (kept weakly: dropped ones read null).
    std::vector<AlertPtr> shown() const;
    // Answers the newest unanswered alert on the next drain; false if none.
    bool press(int button);

private:
    bool available_ = true;
    std::vector<std::weak_ptr<Alert>> shown_;
};

}  // namespace rt
