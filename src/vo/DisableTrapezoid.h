#pragma once
#include <optional>

#include "rt/core/Geometry.h"
#include "vo/LineVo.h"

namespace vo {

// One segment of a back edge: feet let go above it are set down onto it.
class DisableTrapezoid {
public:
    DisableTrapezoid() = default;
    explicit DisableTrapezoid(const LineVo& line) : line(line) {}

    // The downward push for an item rectangle, or none when the foot point
    // lies outside the segment's x range, in front of it, or the segment is
    // vertical. itemX is not consulted.
    std::optional<rt::Point> handleView(const rt::Rect& r, double itemX = 0) const;

    LineVo line;
};

}  // namespace vo
