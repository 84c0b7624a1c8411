#pragma once
#include <optional>

#include "rt/core/Geometry.h"
#include "rt/display/Container.h"

namespace ui::base {

// Depth re-stacking by foot line, used by drop targets for their contents.
class SortChildren {
public:
    SortChildren() = delete;

    // Re-stacks every child of container: static children (IStaticObj) at the
    // bottom, then the others, each group by ascending rounded bottom (half
    // up) in the container's coordinates. child must be a child of container;
    // moveBy is the displacement it is still moving by. A container with one
    // child is left alone.
    static void sort(rt::Container* container, rt::DisplayObject* child, std::optional<rt::Point> moveBy = std::nullopt,
                     bool debug = false);
};

}  // namespace ui::base
