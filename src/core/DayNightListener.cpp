#include "core/DayNightListener.h"

#include "controller/sound/SoundCtrller.h"

namespace core {

DayNightListener& DayNightListener::getInstance() {
    static DayNightListener* instance = new DayNightListener();  // lives for the run
    return *instance;
}

void DayNightListener::change() {
    _isDay = !_isDay;
    controller::sound::SoundCtrller::getInstance().showFx("FX_SWITCH_DAY_NIGHT");
    DayNightData data;
    data.day = _isDay;
    listener_.broadcast(DAYNIGHT, &data);
}

}  // namespace core
