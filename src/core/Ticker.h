#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/Listener.h"
#include "core/TickInfo.h"
#include "rt/core/Object.h"
#include "rt/events/EventDispatcher.h"

namespace core {

// The frame clock: one "Ticker" broadcast with a TickInfo per display frame.
class Ticker : public rt::Object {
public:
    static constexpr const char* TICK = "Ticker";

    static Ticker& getInstance();

    // Listens for the per-frame event of the frame source. Calling it again
    // moves the clock to the new source.
    void init(rt::EventDispatcher& frameSource, uint32_t fps = 24);

    // While paused frames still advance the time stamp but send no tick.
    void setPaused(bool paused) { isPaused_ = paused; }
    bool isPaused() const { return isPaused_; }
    uint32_t fps() const { return fps_; }
    uint32_t lastStamp() const { return lastStamp_; }

    template <class T>
    void addListener(void (T::*fn)(TickInfo&), T* thisObj) {
        listener_.addListener(TICK, fn, thisObj);
    }
    template <class T>
    void removeListener(void (T::*fn)(TickInfo&), T* thisObj) {
        listener_.removeListener(TICK, fn, thisObj);
    }
    template <class T>
    bool hasListener(void (T::*fn)(TickInfo&), T* thisObj) const {
        return listener_.hasListener(TICK, fn, thisObj);
    }
    // A lambda named by key; keyed on (key, thisObj).
    void addListener(const std::string& key, std::function<void(TickInfo&)> fn, const rt::Object* thisObj);
    void removeListener(const std::string& key, const rt::Object* thisObj);

    // One frame step; the per-frame event calls it.
    void onEnterFrame(rt::Event& event);

private:
    Ticker();

    Listener listener_;
    rt::Weak<rt::EventDispatcher> source_;
    uint32_t lastStamp_ = 0;
    uint32_t fps_ = 24;
    bool isPaused_ = false;
};

}  // namespace core
