#pragma once
#include <string>

namespace vo {

// One push rule of a blocked area: the axis and the margin past the area's
// edge, its sign giving the side (+ right or down, - left or up).
class AdjustMethod {
public:
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";

    AdjustMethod(std::string direction, double offset) : direction(std::move(direction)), offset(offset) {}

    std::string direction;
    double offset = 0;
};

}  // namespace vo
