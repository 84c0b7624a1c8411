#pragma once
#include <string>

namespace vo {

// One entry of an item's motion list.
struct PropVo {
    std::string name;     // "x" or "y"
    double value = 0;     // the target, in the item's parent
    double distance = 0;  // "y": target minus the y when queued (positive falls); "x": 0

    PropVo(std::string name = "", double value = 0, double distance = 0)
        : name(std::move(name)), value(value), distance(distance) {}
};

}  // namespace vo
