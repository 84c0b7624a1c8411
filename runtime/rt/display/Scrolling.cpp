/*
 * Records what changes between two takes inside marked objects (the scrollers), and optionally
 * outside them, so a picture can be updated in pieces. noteChange() belongs before the change: it
 * files the object's present box under its nearest marked ancestor, and take() later adds the box
 * where the object is then. Covers are followed apart, so that one which merely moved is reported
 * as a move. Everything lives in one static State without a lock, which take() empties while the
 * marks stay.
 */
#include "rt/display/Scrolling.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "rt/core/Object.h"
#include "rt/display/Container.h"
#include "rt/display/Damage.h"

namespace rt {
namespace scrolling {
namespace {

// Beyond this many changes between two takes the picture is drawn whole.
constexpr size_t kMaxChanges = 4096;
// Bounds each walk up the parents; scrollerOf() finds no scroller farther up than this.
constexpr int kMaxDepth = 400;

// marked, covers and collectStill last across takes; the other members describe the time since the
// last one. While everything is set, noteChange() adds nothing, as the whole picture is due
// anyway.
struct State {
    std::vector<Weak<DisplayObject>> marked;
    bool everything = false;
    std::vector<Changes::Box> boxes;
    // Looked at again when taken, for where they are then.
    std::vector<Weak<DisplayObject>> changed;
    // The keys are bare addresses that can outlive their object; the weak entry in changed tells
    // whether the object is still the same one.
    std::unordered_map<const DisplayObject*, size_t> seen;  // where in changed
    std::vector<PixelRect> still;
    std::unordered_set<const DisplayObject*> stillSeen;
    bool collectStill = false;
    std::vector<Weak<DisplayObject>> covers;
    // A cover's state when it first changed since the last take.
    struct CoverNote {
        Weak<DisplayObject> object;
        const DisplayObject* scroller = nullptr;
        Rect before;
        uint64_t version = 0;
        // The matrix without its translation: a mere move has to compare equal.
        double alpha = 1, a = 1, b = 0, c = 0, d = 1;
        bool visible = true;
        BlendMode blend = BlendMode::Normal;
    };
    std::vector<CoverNote> coverNotes;
};

State& state() {
    static State s;
    return s;
}

// o's matrix into the scroller's coordinates (o under it, or it).
Matrix intoScroller(const DisplayObject& o, const DisplayObject& scroller) {
    // The scroller's own matrix is left out, so scrolling it does not alter the result. A child at
    // x 5 in a group at x 100 under the scroller lands at 105, if both only translate.
    Matrix frame = o.matrix();
    int depth = 0;
    for (const DisplayObject* p = o.parent(); p && p != &scroller && ++depth <= kMaxDepth; p = p->parent())
        frame = frame.then(p->matrix());
    return frame;
}

// Looks at the object's own state only; take() checks the ancestors. With the Alpha blend mode an
// object counts even at alpha 0.
bool showsItself(const DisplayObject& o) {
    return o.visible() && (o.alpha() > 0 || o.blendMode() == BlendMode::Alpha);
}

// Where o draws, in the coordinates of its scroller; the scroller's own
// pieces only when o is the scroller (its children slide with it).
Rect localBox(const DisplayObject& o, const DisplayObject& scroller) {
    if (&o == &scroller) return o.ownContentBounds();
    return damage::boxThrough(o, intoScroller(o, scroller));
}

// A hidden object adds no box, so one that is being shown contributes only the box take() finds
// afterwards.
void addBox(State& s, const DisplayObject& o, const DisplayObject& scroller) {
    if (!showsItself(o)) return;
    Rect r = localBox(o, scroller);
    if (!r.isEmpty()) s.boxes.push_back({&scroller, r});
}

// changed and seen have to be emptied together, since seen holds positions in changed.
void startAnew(State& s) {
    s.boxes.clear();
    s.still.clear();
    s.stillSeen.clear();
    s.changed.clear();
    s.seen.clear();
    s.coverNotes.clear();
}

// The address alone is not proof, as a new object may sit where a gone one was. markCover() drops
// expired entries before adding, so an address has one entry and the first match decides.
bool isCover(const State& s, const DisplayObject& o) {
    for (const auto& w : s.covers)
        if (w.raw() == &o) return !w.expired();
    return false;
}

// Leaves before for the caller to fill. Without a Shape the version stays 0.
State::CoverNote coverNote(const DisplayObject& o, const DisplayObject* scroller) {
    State::CoverNote n;
    n.object = const_cast<DisplayObject*>(&o);
    n.scroller = scroller;
    if (auto* shape = dynamic_cast<const Shape*>(&o)) n.version = shape->graphics().version();
    const Matrix& m = o.matrix();
    n.alpha = o.alpha(), n.a = m.a, n.b = m.b, n.c = m.c, n.d = m.d;
    n.visible = o.visible();
    n.blend = o.blendMode();
    return n;
}

// Only its place changed since the note was taken.
bool onlyMoved(const State::CoverNote& before, const State::CoverNote& now) {
    return before.scroller == now.scroller && before.version == now.version && before.alpha == now.alpha &&
           before.a == now.a && before.b == now.b && before.c == now.c && before.d == now.d &&
           before.visible == now.visible && before.blend == now.blend;
}

}  // namespace

void mark(const DisplayObject& o) {
    State& s = state();
    // Expired entries go first, so that a new object at a reused address gets an entry of its own.
    std::erase_if(s.marked, [](const Weak<DisplayObject>& w) { return w.expired(); });
    if (isMarked(o)) return;
    s.marked.emplace_back(const_cast<DisplayObject*>(&o));
}

bool isMarked(const DisplayObject& o) {
    for (const auto& w : state().marked)
        if (w.raw() == &o) return !w.expired();
    return false;
}

std::vector<DisplayObject*> marked() {
    std::vector<DisplayObject*> out;
    for (const auto& w : state().marked)
        if (DisplayObject* o = w.get()) out.push_back(o);
    return out;
}

// The walk starts at o, so a marked object is its own scroller, and with nested ones the innermost
// wins.
const DisplayObject* scrollerOf(const DisplayObject& o) {
    if (state().marked.empty()) return nullptr;
    int depth = 0;
    for (const DisplayObject* p = &o; p && ++depth <= kMaxDepth; p = p->parent())
        if (isMarked(*p)) return p;
    return nullptr;
}

void noteChange(const DisplayObject& o) {
    State& s = state();
    if (s.marked.empty() || s.everything) return;
    const DisplayObject* scroller = scrollerOf(o);
    // Past the limit the single flag replaces the lists, and later calls return early until the
    // next take.
    if (s.boxes.size() + s.still.size() >= kMaxChanges) {
        noteEverything();
        return;
    }
    if (!scroller) {
        // Where it was before its first change, on the stage.
        if (s.collectStill && s.stillSeen.insert(&o).second) {
            // Stage coordinates, as there is no scroller to measure against.
            const PixelRect box = damage::drawnBox(o);
            if (!box.empty()) s.still.push_back(box);
        }
        return;
    }
    if (s.boxes.size() >= kMaxChanges) {
        noteEverything();
        return;
    }
    if (isCover(s, o) && dynamic_cast<const Shape*>(&o)) {
        // The first note since the last take holds the state the picture was drawn with; a later
        // one would lose it.
        for (const auto& n : s.coverNotes)
            if (n.object.raw() == &o && !n.object.expired()) return;
        State::CoverNote n = coverNote(o, scroller);
        n.before = localBox(o, *scroller);
        s.coverNotes.push_back(std::move(n));
        return;
    }
    // Added on every call, not just the first: an object going from x 0 to 10 to 20 leaves boxes
    // at 0 and 10, and take() adds the one at 20.
    addBox(s, o, *scroller);
    // The size before the append is the index the new entry is about to get. For a known address
    // emplace changes nothing and returns the old position.
    auto [at, fresh] = s.seen.emplace(&o, s.changed.size());
    if (fresh)
        s.changed.emplace_back(const_cast<DisplayObject*>(&o));
    else if (s.changed[at->second].expired())  // another object where a gone one was
        s.changed[at->second] = const_cast<DisplayObject*>(&o);
}

void markCover(const DisplayObject& o) {
    State& s = state();
    std::erase_if(s.covers, [](const Weak<DisplayObject>& w) { return w.expired(); });
    if (!isCover(s, o)) s.covers.emplace_back(const_cast<DisplayObject*>(&o));
}

void collectStill(bool on) {
    state().collectStill = on;
}

// The lists are dropped because a full redraw covers whatever they held.
void noteEverything() {
    State& s = state();
    s.everything = true;
    startAnew(s);
}

Changes take() {
    State& s = state();
    Changes out;
    out.everything = s.everything;
    if (!s.everything) {
        // Runs before the boxes are handed over below, as it still adds to them.
        for (const auto& w : s.changed) {
            const DisplayObject* o = w.get();
            if (!o) continue;
            // Hidden under an ancestor: nothing of it shows.
            bool shown = true;
            int depth = 0;
            // Goes on past the scroller, so a hidden scroller or anything hidden above it counts
            // too.
            for (const DisplayObject* p = o->parent(); p && ++depth <= kMaxDepth; p = p->parent())
                shown = shown && showsItself(*p);
            // Looked up afresh, since the object may have moved to another parent; its earlier box
            // stays filed under the old scroller.
            const DisplayObject* scroller = scrollerOf(*o);
            if (shown && scroller) addBox(s, *o, *scroller);
        }
        for (const auto& note : s.coverNotes) {
            const DisplayObject* o = note.object.get();
            if (!o) {
                out.everything = true;  // gone: where it was is not known now
                continue;
            }
            const DisplayObject* scroller = scrollerOf(*o);
            if (scroller && onlyMoved(note, coverNote(*o, scroller))) {
                out.covers.push_back({scroller, o, note.before, localBox(*o, *scroller)});
                continue;
            }
            // Changed otherwise: drawn again where it was and is.
            if (!note.before.isEmpty()) s.boxes.push_back({note.scroller, note.before});
            // A cover that has left every scroller is redrawn only where it was.
            if (scroller) addBox(s, *o, *scroller);
        }
        out.boxes = std::move(s.boxes);
        out.still = std::move(s.still);
    }
    s.everything = false;
    // Also brings the lists just moved from back to a known empty state.
    startAnew(s);
    return out;
}

}  // namespace scrolling
}  // namespace rt
