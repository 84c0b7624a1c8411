/*
 * Flips one process-wide day flag, then plays the optional switch sound and broadcasts, so both
 * already see the new isDay().
 */
#include "core/DayNightListener.h"

namespace core {

DayNightListener& DayNightListener::getInstance() {
    static DayNightListener* instance = new DayNightListener();  // lives for the run
    return *instance;
}

void DayNightListener::change() {
    _isDay = !_isDay;
    if (switchSound_) switchSound_();
    DayNightData data;
    data.day = _isDay;
    listener_.broadcast(DAYNIGHT, &data);
}

}  // namespace core
