#include "rt/input/HitTest.h"

#include <algorithm>
#include <vector>

#include "rt/core/Trace.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"

namespace rt {
namespace {

// Masks of masks nest only a few levels in practice; deeper means a cycle.
constexpr int kMaxMaskDepth = 16;

// Point in o's frame (before its scroll offset) from a point in its parent's
// content space. False when o's transform collapses it to nothing.
bool toFrame(const DisplayObject& o, const Point& inParent, Point& out) {
    Matrix m = o.matrix();
    if (!m.invertible()) return false;
    out = m.inverted().apply(inParent);
    return true;
}

// Frame point to content point through the scroll rectangle; false when the
// point lies outside the rectangle (its content is neither drawn nor hit).
bool throughScroll(const DisplayObject& o, Point& p) {
    const auto& sr = o.scrollRect();
    if (!sr) return true;
    if (!(p.x >= 0 && p.y >= 0 && p.x < sr->width && p.y < sr->height)) return false;
    p.x += sr->x;
    p.y += sr->y;
    return true;
}

bool contains(const DisplayObject* ancestor, const DisplayObject* o) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// A hit area that is the object itself or one of its ancestors would swallow
// the object; it is not honoured.
const DisplayObject* usableHitArea(const Container& c) {
    const DisplayObject* h = c.hitArea().get();
    return h && !contains(h, &c) ? h : nullptr;
}

// The masks and hit areas of the stage last hit tested, kept while nothing
// is added, removed or set (ten fingers moving test the same tree ten times
// a frame; only places change).
struct Helpers {
    const Stage* stage = nullptr;
    uint64_t structure = 0;
    std::vector<const DisplayObject*> list;
};
Helpers& keptHelpers() {
    static Helpers kept;
    return kept;
}

class Walk {
public:
    Walk(Stage& stage, const Point& global) : global_(global), helpers_(keptHelpers().list) {
        Helpers& kept = keptHelpers();
        if (kept.stage == &stage && kept.structure == DisplayObject::structureCount()) return;
        helpers_.clear();
        collectHelpers(stage, DisplayObject::helperUsers());
        std::sort(helpers_.begin(), helpers_.end());
        kept.stage = &stage;
        kept.structure = DisplayObject::structureCount();
    }

    DisplayObject* run(Stage& stage) {
        // The root's own transform never applies to stage points.
        if (visitFrame(&stage, global_)) return found_;
        return &stage;
    }

private:
    struct Step {
        DisplayObject* obj;
        Container* container;  // null for leaves
    };

    // Masks and hit areas of objects on the stage only lend their pieces to
    // others. The objects holding any are few: found from them up, not by
    // walking the whole tree down.
    void collectHelpers(const Stage& stage, const std::vector<const DisplayObject*>& users) {
        for (const DisplayObject* o : users) {
            if (!contains(&stage, o)) continue;
            if (o->mask()) helpers_.push_back(o->mask().get());
            if (auto* c = dynamic_cast<const Container*>(o))
                if (auto* h = usableHitArea(*c)) helpers_.push_back(h);
        }
    }
    bool isHelper(const DisplayObject* o) const {
        return !helpers_.empty() && std::binary_search(helpers_.begin(), helpers_.end(), o);
    }

    // Where a mask or hit area lies for a point: in its own place on a tree,
    // or, without a parent, as a child of the object using it.
    bool helperFrame(const DisplayObject& helper, const Point& userContent, Point& out) const {
        if (!helper.parent()) return toFrame(helper, userContent, out);
        Matrix toGlobal = helper.matrix().then(helper.parent()->concatenatedMatrix());
        if (!toGlobal.invertible()) return false;
        out = toGlobal.inverted().apply(global_);
        return true;
    }

    // Whether any drawn piece of o's branch lies under a frame point. The
    // helper's own visibility does not matter; its descendants' does.
    bool piecesAt(const DisplayObject& o, const Point& frame, bool honourVisible, int depth) {
        if (honourVisible && !o.visible()) return false;
        Point p = frame;
        if (!throughScroll(o, p)) return false;
        if (o.mask() && !maskCovers(o, p, depth + 1)) return false;
        if (o.hitOwnContent(p)) return true;
        if (auto* c = dynamic_cast<const Container*>(&o)) {
            for (auto& child : c->children()) {
                Point q;
                if (toFrame(*child, p, q) && piecesAt(*child, q, true, depth)) return true;
            }
        }
        return false;
    }

    bool maskCovers(const DisplayObject& o, const Point& content, int depth) {
        if (depth > kMaxMaskDepth) {
            if (!tracedCycle_)
                trace("[" + o.className() + "] masks nest too deep (a mask cycle?); taken as covering nothing");
            tracedCycle_ = true;
            return false;
        }
        Point f;
        return helperFrame(*o.mask(), content, f) && piecesAt(*o.mask(), f, false, depth);
    }

    // Front to back over o's branch; true once the target is found.
    bool visit(DisplayObject* o, const Point& inParent) {
        if (isHelper(o)) return false;
        Point frame;
        if (!toFrame(*o, inParent, frame)) return false;
        return visitFrame(o, frame);
    }

    bool visitFrame(DisplayObject* o, const Point& frame) {
        if (!o->visible()) return false;
        Point p = frame;
        if (!throughScroll(*o, p)) return false;
        if (o->mask() && !maskCovers(*o, p, 0)) return false;

        auto* c = dynamic_cast<Container*>(o);
        bool ownPieces = true, children = c != nullptr;
        bool opens = c && !c->mouseChildren() && outerClosed_ < 0;
        if (opens) {
            // Everything in this branch answers for c: when c takes nothing,
            // or takes only its hit area, the rest need not be looked at.
            if (!c->mouseEnabled()) return false;
            if (usableHitArea(*c)) ownPieces = children = false;
        }
        if (opens) outerClosed_ = static_cast<int>(path_.size());
        path_.push_back({o, c});
        bool hit = false;
        if (children) {
            auto& kids = c->children();
            for (auto it = kids.rbegin(); it != kids.rend() && !hit; ++it) hit = visit(it->get(), p);
        }
        if (!hit && c) {
            // The hit area counts behind the children.
            if (auto* area = usableHitArea(*c)) {
                Point f;
                if (helperFrame(*area, p, f) && piecesAt(*area, f, false, 0))
                    hit = take(static_cast<int>(path_.size()) - 1, c);
            }
        }
        if (!hit && ownPieces && o->hitOwnContent(p)) {
            int i = static_cast<int>(path_.size()) - 1;
            while (i >= 0 && !path_[i].obj->isInteractive()) --i;
            if (i >= 0) hit = take(i, nullptr);
        }
        path_.pop_back();
        if (opens) outerClosed_ = -1;
        return hit;
    }

    // A piece whose innermost interactive holder is path_[i]; areaOwner is
    // set when the piece came from that container's hit area.
    bool take(int i, const Container* areaOwner) {
        int j = outerClosed_ >= 0 && outerClosed_ < i ? outerClosed_ : i;
        const Step& s = path_[j];
        if (!s.obj->mouseEnabled()) return false;
        if (s.container && usableHitArea(*s.container) && s.container != areaOwner) return false;
        found_ = s.obj;
        return true;
    }

    Point global_;
    std::vector<const DisplayObject*>& helpers_;
    std::vector<Step> path_;
    int outerClosed_ = -1;  // index in path_ of the outermost container closed to its children
    DisplayObject* found_ = nullptr;
    bool tracedCycle_ = false;
};

}  // namespace

DisplayObject* findPointerTarget(Stage& stage, const Point& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return &stage;
    if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth() || p.y >= stage.stageHeight()) return &stage;
    return Walk(stage, p).run(stage);
}

}  // namespace rt
