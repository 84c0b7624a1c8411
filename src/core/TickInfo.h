#pragma once
#include <cstdint>

#include "core/MessageData.h"

namespace core {

// The frame clock's tick record; one per frame, shared by all tick listeners.
struct TickInfo : MessageData {
    uint32_t dt = 0;    // milliseconds of the runtime clock since the previous frame
    double factor = 0;  // dt in frames of a 24-frames-per-second clock
};

}  // namespace core
