#pragma once
#include "rt/core/Geometry.h"

namespace vo {

// The payload of "ShowSmoke": where, in stage coordinates.
struct StagePointData {
    rt::Point pt;
};

}  // namespace vo
