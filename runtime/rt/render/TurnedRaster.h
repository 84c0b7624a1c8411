#pragma once
#include <cairo.h>

#include "rt/core/Geometry.h"

namespace rt {

// A raster turned and scaled into place with bilinear filtering, painted
// over what the target holds (a doll's limb while it swings, a doll lifted).
// The general path of pixman fetches and filters every pixel of the turned
// raster's box one by one; this walks each row only where the raster lands,
// skips what is clear around it, and copies where it is opaque through and
// through, for about a fifth of the time of a limb. The pixels agree with
// cairo's within a level or two where the raster is sampled between pixels.

// Paints the ARGB32 surface `src` (its pixel (i, j) at the point (i, j)
// mapped through `toDevice`) onto the target of `cr` at `alpha`, as
// cairo_paint with a bilinear source would. Returns false without painting
// when cairo must do it: the target is not an ARGB32 image surface, the
// clip is not a set of rectangles, the operator is not OVER, or the matrix
// cannot be inverted.
bool paintTurnedRaster(cairo_t* cr, cairo_surface_t* src, const Matrix& toDevice, double alpha);

}  // namespace rt
