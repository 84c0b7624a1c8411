#pragma once

namespace rt {

// Called once at the program's start. Large blocks (cached pictures, text
// layouts, decoded sounds) keep getting mappings of their own, so freeing
// one gives its memory back to the system. By default the C library raises
// that threshold to the size of any such block freed (up to 32 MB), after
// which they come from its heap, whose free memory stays resident.
void setUpHeap();

}  // namespace rt
