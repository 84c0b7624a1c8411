#pragma once
#include <cairo.h>

#include "rt/display/Graphics.h"

namespace rt {

// Internal to the runtime: feeds a path to cairo.
void appendCairoPath(cairo_t* cr, const Path& path);

// A scratch cairo context for geometry queries (bounds, fill tests).
cairo_t* geometryContext();

}  // namespace rt
