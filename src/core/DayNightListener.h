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

    // Flips the flag, plays the switch sound and broadcasts "DAYNIGHT".
    void change();

private:
    DayNightListener() = default;

    bool _isDay = true;
    Listener listener_;
};

}  // namespace core
