#pragma once
#include <utility>
#include <vector>

namespace rt {

// Device rectangles that one frame paints fully opaque, each with its place
// in the paint order. What lies beneath one of them and is painted before it
// cannot show, so it need not be painted at all.
class OpaqueCover {
public:
    void clear() { rects_.clear(); }
    bool empty() const { return rects_.empty(); }
    // [x0, x1) x [y0, y1) is painted opaque at paint position `order`.
    void add(int x0, int y0, int x1, int y1, int order);
    // The rows of [y0, y1), as sorted disjoint [first, second) ranges, that
    // rectangles painted after `after` cover over the whole of [x0, x1).
    std::vector<std::pair<int, int>> coveredRows(int x0, int y0, int x1, int y1, int after) const;

private:
    struct Rect {
        int x0, y0, x1, y1, order;
    };
    std::vector<Rect> rects_;
};

}  // namespace rt
