/*
 * Reads the marker's position and child index before removing it, since afterwards it has no index
 * among the art's children.
 */
#include "ui/base/ArtMarker.h"

#include "rt/display/Container.h"

namespace ui::base {

std::optional<ArtMarker> takeMarker(rt::Container& art, const std::string& name) {
    auto marker = art.getChildByName(name);
    if (!marker) return std::nullopt;
    ArtMarker found{{marker->x(), marker->y()}, art.getChildIndex(marker.get())};
    art.removeChild(marker.get());
    return found;
}

}  // namespace ui::base
