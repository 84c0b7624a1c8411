#pragma once
#include <vector>

#include "rt/core/Geometry.h"
#include "rt/display/Damage.h"

namespace rt {

class DisplayObject;

// Content that scrolls as a whole (a floor, a world). The window keeps a
// picture of what is painted up to such content and, when the content only
// slides by whole pixels, moves those pixels instead of drawing them again.
// For that it needs to know where content under it changed, in the content's
// own coordinates (which the slide does not change), and where the rest was
// before it changed.
namespace scrolling {

// Marks o as content that scrolls as a whole. On the window's picture its
// translation lands on whole pixels, so everything in it slides alike.
void mark(const DisplayObject& o);
// Whether o is marked (and alive).
bool isMarked(const DisplayObject& o);
// The marked objects still alive.
std::vector<DisplayObject*> marked();
// The nearest marked object among o and its ancestors, or null.
const DisplayObject* scrollerOf(const DisplayObject& o);

// Marks o, inside marked content, as a flat cover that follows the screen (a
// night veil's rectangle kept over it): moved while it covers the screen, it
// changes no pixel, so its moves are handed over to be checked, not drawn.
void markCover(const DisplayObject& o);

// From the change collector: o is about to change and may show.
void noteChange(const DisplayObject& o);
// A change whose place is unknown.
void noteEverything();
// Whether the places of changes elsewhere are collected (Changes::still):
// only while the next frame may slide, as they cost a walk each.
void collectStill(bool on);

struct Changes {
    bool everything = false;
    struct Box {
        const DisplayObject* scroller = nullptr;
        Rect local;  // in the scroller's own coordinates
    };
    // Where content under marked objects was before its changes and is now.
    std::vector<Box> boxes;
    // Where other content was before its changes, in stage pixels, while
    // collected.
    std::vector<PixelRect> still;
    // Covers that only moved: where they were and are, in their scroller's
    // coordinates. The object is alive when taken.
    struct Cover {
        const DisplayObject* scroller = nullptr;
        const DisplayObject* object = nullptr;
        Rect before, now;
    };
    std::vector<Cover> covers;
};
// What changed under marked objects since the last take, and starts anew.
// The scroller pointers are only compared, never followed: the object may
// be gone.
Changes take();

}  // namespace scrolling
}  // namespace rt
