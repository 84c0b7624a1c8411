#pragma once
#include <cairo.h>

#include "rt/core/Geometry.h"
#include "rt/display/Graphics.h"

namespace rt {

// Feeds cairo only the runs of a path (from one move to the next) whose
// points, drawn through m and grown by `reach` device pixels (a stroke's
// half width, the soft edge), come near `area` (device pixels). A run kept
// out paints nothing inside the area: as a fill it winds zero outside its
// own box, as a stroke it stays within its box and the half width. So a
// strip cut from long art fills only the runs it shows. Cairo picks how it
// samples a row of pixels by all the edges crossing that row, so a soft
// edge may come out a level apart where runs beside it were left out. Where
// the runs near are all of straight axis-aligned edges, every run goes:
// cairo fills those as boxes, cut where other boxes begin and end. Returns
// false when none is near (nothing to draw).
bool appendPathWithin(cairo_t* cr, const Path& path, const Matrix& m, const Rect& area, double reach);

// The device pixels by which a stroke of this width drawn through m reaches
// beyond its path, with the soft edge.
double strokeReach(const Matrix& m, double width);

}  // namespace rt
