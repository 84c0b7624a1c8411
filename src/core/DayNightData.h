#pragma once
#include "core/MessageData.h"

namespace core {

// The payload of "DAYNIGHT"; listeners read DayNightListener::isDay() instead.
struct DayNightData : MessageData {
    bool day = true;
};

}  // namespace core
