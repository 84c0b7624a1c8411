/*
 * Finds the rows of a rectangle that later opaque paint hides across its full width, by cutting
 * the rectangle into horizontal bands and sweeping each one from left to right.
 */
#include "rt/render/OpaqueCover.h"

#include <algorithm>

namespace rt {

void OpaqueCover::add(int x0, int y0, int x1, int y1, int order) {
    if (x1 <= x0 || y1 <= y0) return;
    rects_.push_back({x0, y0, x1, y1, order});
}

std::vector<std::pair<int, int>> OpaqueCover::coveredRows(int x0, int y0, int x1, int y1, int after) const {
    std::vector<std::pair<int, int>> out;
    if (x1 <= x0 || y1 <= y0) return out;
    std::vector<const Rect*> over;
    // Clamped rectangle tops and bottoms cut [y0, y1) into bands; repeated edges are removed
    // below, so no band is empty.
    std::vector<int> edges{y0, y1};
    for (const Rect& r : rects_) {
        if (r.order <= after || r.x1 <= x0 || r.x0 >= x1 || r.y1 <= y0 || r.y0 >= y1) continue;
        over.push_back(&r);
        edges.push_back(std::max(r.y0, y0));
        edges.push_back(std::min(r.y1, y1));
    }
    if (over.empty()) return out;
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> spans;
    // Between two edges the same rectangles reach every row: one test a band.
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int a = edges[i], b = edges[i + 1];
        spans.clear();
        for (const Rect* r : over)
            if (r->y0 <= a && r->y1 >= b) spans.push_back({r->x0, r->x1});
        std::sort(spans.begin(), spans.end());
        // Everything from x0 up to `reached` is covered so far. For [0, 10), spans [0, 6) and [4,
        // 10) move it to 6, then 10; [0, 4) and [5, 10) leave it at 4, since no later span starts
        // further left.
        int reached = x0;
        for (const auto& [s, e] : spans) {
            if (s > reached) break;
            reached = std::max(reached, e);
        }
        if (reached < x1) continue;
        if (!out.empty() && out.back().second == a)
            out.back().second = b;
        else
            out.push_back({a, b});
    }
    return out;
}

}  // namespace rt
