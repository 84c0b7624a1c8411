#pragma once
#include <functional>
#include <string>

#include "core/DayNightData.h"
#include "core/Listener.h"

namespace core {

// The one day/night flag; "DAYNIGHT" goes out after every switch.
// Registrations are never removed: everything that listens lives for the run.
class DayNightListener {
public:
    static constexpr const char* DAYNIGHT = "DAYNIGHT";

    static DayNightListener& getInstance();

    bool isDay() const { return _isDay; }

    template <class T, class D>
    void addListener(void (T::*fn)(D&), T* thisObj) {
        listener_.addListener(DAYNIGHT, fn, thisObj);
    }
    void addListener(const std::string& key, Listener::Handler fn, const rt::Object* thisObj) {
        listener_.addListener(DAYNIGHT, key, std::move(fn), thisObj);
    }

    // Flips the flag, makes the switch's sound and broadcasts "DAYNIGHT".
    void change();

    // What a switch sounds like; the sound service wires it.
    void setSwitchSound(std::function<void()> play) { switchSound_ = std::move(play); }

private:
    DayNightListener() = default;

    bool _isDay = true;
    std::function<void()> switchSound_;
    Listener listener_;
};

}  // namespace core
