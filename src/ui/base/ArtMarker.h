#pragma once
#include <optional>
#include <string>

#include "rt/core/Geometry.h"

namespace rt {
class Container;
}  // namespace rt

namespace ui::base {

// A position that both the art and the code need is written once, in the art:
// an invisible marker child (artlib's `marker`) named for what the code puts
// there. The code reads it once, at construction, and takes it out of the art.
struct ArtMarker {
    rt::Point at;
    int index = 0;  // where it stood among the art's children
};

// The marker child `name` of art, removed; none when the art has no such child.
std::optional<ArtMarker> takeMarker(rt::Container& art, const std::string& name);

}  // namespace ui::base
