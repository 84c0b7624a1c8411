#pragma once
#include "rt/display/Container.h"
#include "rt/render/Renderer.h"

namespace ui::base {

// A container that only groups its children (no drawing, mask, cache or
// blend of its own): its pictures are made piece by piece, so a large item
// is made over several calls.
inline bool onlyGroups(const rt::DisplayObject& o) {
    const auto* c = dynamic_cast<const rt::Container*>(&o);
    return c && c->numChildren() > 0 && c->graphics().empty() && !o.cacheAsBitmap() && !o.mask() && !o.scrollRect() &&
           o.blendMode() == rt::BlendMode::Normal && o.alpha() == 1;
}

// Makes the renderer's pictures of a piece drawn under parent, without
// drawing it; true when a picture was made.
inline bool makePictures(const rt::DisplayObject& o, const rt::Matrix& parent) {
    auto& renderer = rt::Renderer::shared();
    const uint64_t made = renderer.stats().rasterised;
    // Seen once, then made: the renderer keeps a picture from its second sighting.
    renderer.prepareObject(o, parent);
    renderer.prepareObject(o, parent);
    return renderer.stats().rasterised != made;
}

}  // namespace ui::base
