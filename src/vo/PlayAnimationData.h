#pragma once
#include <string>

#include "rt/core/Geometry.h"

namespace vo {

// The treasure-map button's request to the game activity.
struct PlayAnimationData {
    std::string animation = "TreasureMap";
    rt::Point pt;  // the button's position on the stage
};

}  // namespace vo
