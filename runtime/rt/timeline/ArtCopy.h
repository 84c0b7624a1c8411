#pragma once
#include <string>

#include "rt/display/DisplayObject.h"

namespace rt {

// A symbol's display tree as the art holds it, detached from everything:
// symbols linked to classes are built as their plain art, so no class code
// runs, and sounds of the art's frame actions stay silent. Drawn off the
// stage, it makes the pictures an instance of the class will find in the
// renderer's cache. Null, with a trace, when the library has no such symbol.
DisplayObjectPtr buildArtCopy(const std::string& symbolName);

// True while an art copy is being built (read by the timeline).
bool buildingArtCopy();

}  // namespace rt
