#pragma once
#include "rt/display/DisplayObject.h"

namespace rt {

// A copy of what a branch draws that shares nothing with it: containers and
// clips become plain sprites of their children as they show now, shapes keep
// their graphics, bitmaps get pixels of their own. Nothing the copy holds is
// read or written through the original, so another thread may draw the copy
// while the original lives on. Null for a branch holding text (text is laid
// out through shared font state) or masks (they point into the branch), or
// deeper than a renderer draws: such art is drawn where it is.
DisplayObjectPtr drawingCopy(const DisplayObject& source);

}  // namespace rt
