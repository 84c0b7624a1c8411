/*
 * Splits a path into runs, tests each run's transformed bounding box against an area, and hands
 * cairo the whole path, the near runs or nothing. One pass over the commands gathers the box,
 * command range and straightness of each run; appendPathWithin then decides from these alone, and
 * copies commands only when some runs are left out. strokeReach gives a margin that suits stroked
 * paths.
 */
#include "rt/render/PathWithin.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rt/display/CairoPath.h"

namespace rt {
namespace {

// Holds commands [begin, end) of the path, so a run can be copied out as it stands.
struct Run {
    size_t begin = 0, end = 0;
    Rect box;             // of every point and control point, local
    bool straight = true;  // only axis-aligned edges, the closing one too
};

// The runs of a path, each from a move up to the next.
std::vector<Run> runsOf(const Path& path) {
    std::vector<Run> runs;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    double cx = 0, cy = 0, sx = 0, sy = 0;  // current point, the run's start
    Run run;
    auto add = [&](double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    };
    auto finish = [&](size_t end) {
        // A fill joins the last point to the start, so a slanted closing edge counts even without
        // a Close: a run from (0, 0) that ends at (5, 5) is not straight.
        if (cx != sx && cy != sy) run.straight = false;  // the closing edge
        run.end = end;
        run.box = {minX, minY, maxX - minX, maxY - minY};
        runs.push_back(run);
    };
    auto start = [&](size_t begin, double x, double y) {
        run = Run{};
        run.begin = begin;
        minX = maxX = cx = sx = x;
        minY = maxY = cy = sy = y;
    };
    start(0, 0, 0);  // before any move, cairo starts where the first point is; (0, 0) is counted too
    for (size_t i = 0; i < path.cmds.size(); ++i) {
        const PathCmd& c = path.cmds[i];
        switch (c.op) {
            case PathCmd::Op::Move:
                // A Move at index 0 replaces the run begun above; a later one ends the run before
                // it.
                if (i > 0) finish(i);
                start(i, c.p[0], c.p[1]);
                break;
            case PathCmd::Op::Line:
                if (c.p[0] != cx && c.p[1] != cy) run.straight = false;
                add(c.p[0], c.p[1]);
                cx = c.p[0];
                cy = c.p[1];
                break;
            case PathCmd::Op::Quad:
                run.straight = false;
                // A curve stays within the hull of its end and control points, so adding the
                // control points bounds it without solving for its extremes.
                add(c.p[0], c.p[1]);
                add(c.p[2], c.p[3]);
                cx = c.p[2];
                cy = c.p[3];
                break;
            case PathCmd::Op::Cubic:
                run.straight = false;
                add(c.p[0], c.p[1]);
                add(c.p[2], c.p[3]);
                add(c.p[4], c.p[5]);
                cx = c.p[4];
                cy = c.p[5];
                break;
            case PathCmd::Op::Close:
                if (cx != sx && cy != sy) run.straight = false;
                // Closing returns the current point to the start; lines that follow without a Move
                // stay in this run.
                cx = sx;
                cy = sy;
                break;
        }
    }
    if (!path.cmds.empty()) finish(path.cmds.size());
    return runs;
}

}  // namespace

// Errs on the large side: under the identity the norm is sqrt(2), so width 4 gives 2 * 1.41 + 1,
// about 3.83 pixels, where the exact stretch would give 3.
double strokeReach(const Matrix& m, double width) {
    // The matrix's largest stretch is at most its Frobenius norm.
    return width / 2 * std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d) + 1;
}

bool appendPathWithin(cairo_t* cr, const Path& path, const Matrix& m, const Rect& area, double reach) {
    const std::vector<Run> runs = runsOf(path);
    std::vector<bool> near(runs.size());
    bool any = false, all = true, keptStraight = true;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Rect d = m.transformRect(runs[i].box);
        const Rect grown{d.x - reach, d.y - reach, d.width + 2 * reach, d.height + 2 * reach};
        // Not finite: kept, as it was.
        near[i] = !std::isfinite(grown.x + grown.y + grown.width + grown.height) ||
                  (grown.x < area.right() && area.x < grown.right() && grown.y < area.bottom() && area.y < grown.bottom());
        any = any || near[i];
        all = all && near[i];
        if (near[i]) keptStraight = keptStraight && runs[i].straight;
    }
    if (!any) return false;
    if (all || keptStraight) {
        appendCairoPath(cr, path);
        return true;
    }
    // The kept runs go in their old order, so their Moves still separate them.
    Path part;
    for (size_t i = 0; i < runs.size(); ++i)
        if (near[i]) part.cmds.insert(part.cmds.end(), path.cmds.begin() + long(runs[i].begin), path.cmds.begin() + long(runs[i].end));
    appendCairoPath(cr, part);
    return true;
}

}  // namespace rt
