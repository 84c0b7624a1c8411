#pragma once
#include <cstdint>
#include <vector>

#include "rt/core/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

// A box of whole pixels, x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
    PixelRect united(const PixelRect& o) const;
    PixelRect meet(const PixelRect& o) const;
    bool operator==(const PixelRect& o) const = default;
};

// Where the screen may differ from its last drawing: for every object
// changed since then, the stage box it covered before its first change and
// the box it covers now. A change off the stage or under a hidden ancestor
// shows nowhere and counts as nothing, so a scene at rest changes nothing
// even while hidden clips play.
namespace damage {

// Display objects call this just before a change that may show (and after
// one, where the box cannot have moved: new pixels of a bitmap).
void willChange(const DisplayObject& o);
// A change whose place is unknown (the stage's size): the whole screen.
void everything();
// Bumps with every change that may show.
uint64_t count();
// An object gained or lost a mask; while any object has one, changes off the
// stage may show through it.
void maskUsers(int delta);
// Whether any object has a mask now.
bool anyMaskUsers();

struct Region {
    bool whole = false;
    std::vector<PixelRect> rects;  // stage pixels, clipped to the stage, not overlapping much
    bool empty() const { return !whole && rects.empty(); }
};
// What changed since the last take (a screen that is drawn from these
// regions must have been drawn whole once), and starts collecting anew.
Region take(const Stage& stage);

// Changes that may show in a picture of a branch drawn elsewhere (a live
// preview of part of a scene): counted for the branch's descendants whose
// boxes, in the branch's coordinates, meet the area watched before or after
// the change, on the stage or off it. The branch's own place and settings
// are not counted (such a picture draws its content through a matrix of its
// own); its own graphics are. watch and unwatch pair up per watcher.
void watch(const DisplayObject& root, const Rect& area);
void unwatch(const DisplayObject* root);
// A container's own graphics are about to change.
void ownGraphicsWillChange(const DisplayObject& o);
// Bumps with every such change since the branch was first watched.
uint64_t changesUnder(const DisplayObject& root);

// Few rectangles that hold every box: boxes that overlap or lie close join,
// then, while there are more than maxRects, the pair that grows least.
std::vector<PixelRect> mergeBoxes(std::vector<PixelRect> boxes, size_t maxRects);

// The box of what o draws through frame (o's own matrix included), unclipped
// and not grown.
Rect boxThrough(const DisplayObject& o, const Matrix& frame);

// The stage box of what o draws, in whole pixels grown by the renderer's
// rounding; empty when nothing of it shows. Ignores boundsOverride().
PixelRect drawnBox(const DisplayObject& o);

}  // namespace damage
}  // namespace rt
