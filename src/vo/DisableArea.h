#pragma once
#include <optional>
#include <vector>

#include "rt/core/Geometry.h"
#include "vo/AdjustMethod.h"

namespace vo {

// A blocked area of a floor: a dropped item whose foot line falls inside is
// pushed out by the area's rules. An empty or inverted area never pushes.
class DisableArea {
public:
    DisableArea() = default;

    void addAdjustPolicy(const AdjustMethod& method);
    // The push for an item rectangle (its bottom is the foot line), or none.
    std::optional<rt::Point> adjust(const rt::Rect& r) const;
    bool contains(const rt::Rect& r) const;

    // Floor coordinates.
    rt::Rect rect;
    std::vector<AdjustMethod> adjustMethods;

private:
    // Per axis the sign of the last rule's offset on it, 0 while none.
    rt::Point checkPolicy_;
};

}  // namespace vo
