#pragma once
#include "rt/core/Geometry.h"

namespace rt {

// Where content drawn through a device matrix lands on the pixel grid.
//
// Whatever scrolls (strips, items on a floor) is drawn through a pure
// translation that a fling leaves at any fraction of a pixel. Drawn there, a
// bitmap is resampled over its whole area and a cached raster needs one copy
// per offset; on whole pixels both are plain copies. Nobody sees the half
// pixel.

// Scale 1 in device pixels, no rotation or shear (within rounding).
bool isPureTranslation(const Matrix& m);

// The matrix with its translation rounded to whole device pixels when it is a
// pure translation (its 2x2 part then exactly the identity); any other matrix
// unchanged.
Matrix snapToWholePixels(const Matrix& m);

// Vector content placed on the grid: under a pure translation on whole
// pixels, under any other matrix on half pixels (a raster per 2x2 part then
// serves four offsets, so a moving scaled item does not fill the cache with
// near-copies). matrix == its 2x2 part, then translated to
// (ix + qx / steps, iy + qy / steps).
struct GridPlacement {
    Matrix matrix;
    int ix = 0, iy = 0;  // whole-pixel part of the translation
    int qx = 0, qy = 0;  // sub-pixel part, in 1/steps of a pixel
    int steps = 1;
};
GridPlacement placeOnGrid(const Matrix& m);

}  // namespace rt
