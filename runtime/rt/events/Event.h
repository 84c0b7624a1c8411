/*
 * Carries one event through its dispatch: a type and two flags fixed at construction, plus the
 * state that the dispatcher and the listeners change on the way. The dispatcher sets target, phase
 * and current target before it calls listeners; listeners answer through the stop and prevent
 * flags, which the dispatcher reads between calls.
 */
#pragma once
#include <memory>
#include <string>

namespace rt {

class EventDispatcher;

class Event {
public:
    enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    Event(const Event& other);
    virtual ~Event() = default;

    // A copy of the same class with every field kept; used when an event
    // that was dispatched before is dispatched again.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    Phase phase() const { return phase_; }
    // Not owned. After dispatchEvent() the target stays set, while the current target is cleared.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // The remaining listeners on the current object still run; only the later objects on the path
    // are skipped.
    void stopPropagation() { stop_ = true; }
    // Sets both flags, because the walk from object to object tests only stop_.
    void stopImmediatePropagation() { stop_ = stopImmediate_ = true; }
    // Has no effect on an event that is not cancelable, so dispatchEvent() then still returns
    // true.
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    bool propagationStopped() const { return stop_; }
    bool immediateStopped() const { return stopImmediate_; }

    // Dispatch bookkeeping (set by EventDispatcher).
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }
    void setPhase(Phase p) { phase_ = p; }
    bool dispatched() const { return dispatched_; }
    // Never reset: dispatching the same event again works on a clone.
    void markDispatched() { dispatched_ = true; }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    Phase phase_ = Phase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stop_ = false;
    bool stopImmediate_ = false;
    bool prevented_ = false;
    bool dispatched_ = false;
};

}  // namespace rt
