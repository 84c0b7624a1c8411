/*
 * Builds a symbol while a depth counter is raised; instantiateSymbol() reads it through
 * buildingArtCopy() and then prefers plain art to registered classes.
 */
#include "rt/timeline/ArtCopy.h"

#include "rt/timeline/MovieClip.h"

namespace rt {

namespace {
int g_artCopyDepth = 0;
}

bool buildingArtCopy() {
    return g_artCopyDepth > 0;
}

DisplayObjectPtr buildArtCopy(const std::string& symbolName) {
    struct Depth {
        Depth() { ++g_artCopyDepth; }
        ~Depth() { --g_artCopyDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth;
    return instantiateSymbol(symbolName);
}

}  // namespace rt
