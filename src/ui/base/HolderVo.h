#pragma once
#include <memory>

namespace ui::base {

class Person;

// One slot of the panel's row: the person and its extent either side of its x.
struct HolderVo {
    static constexpr double SIDE = 120;

    std::shared_ptr<Person> view;
    double leftOffset = SIDE;
    double rightOffset = SIDE;
    // Row x at which the person rests or towards which it is moving.
    double targetX = 0;

    double width() const { return leftOffset + rightOffset; }
};

}  // namespace ui::base
