/*
 * Replays a recorded path into cairo, and lends out a small per-thread context for measuring paths
 * without a real drawing target. Commands are added to whatever path the context already holds, so
 * callers start a new path themselves when they need one.
 */
#include "rt/display/CairoPath.h"

namespace rt {

void appendCairoPath(cairo_t* cr, const Path& path) {
    double cx = 0, cy = 0;  // current point, for quadratic curves
    for (const auto& c : path.cmds) {
        switch (c.op) {
            case PathCmd::Op::Move:
                cairo_move_to(cr, c.p[0], c.p[1]);
                cx = c.p[0];
                cy = c.p[1];
                break;
            case PathCmd::Op::Line:
                cairo_line_to(cr, c.p[0], c.p[1]);
                cx = c.p[0];
                cy = c.p[1];
                break;
            case PathCmd::Op::Quad: {
                // Cairo has only cubic curves, so each control point goes two thirds of the way
                // from an end point to the quadratic one. From (0,0) via (3,3) to (6,0), they are
                // (2,2) and (4,2).
                double x1 = cx + 2.0 / 3.0 * (c.p[0] - cx), y1 = cy + 2.0 / 3.0 * (c.p[1] - cy);
                double x2 = c.p[2] + 2.0 / 3.0 * (c.p[0] - c.p[2]), y2 = c.p[3] + 2.0 / 3.0 * (c.p[1] - c.p[3]);
                cairo_curve_to(cr, x1, y1, x2, y2, c.p[2], c.p[3]);
                cx = c.p[2];
                cy = c.p[3];
                break;
            }
            case PathCmd::Op::Cubic:
                cairo_curve_to(cr, c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5]);
                cx = c.p[4];
                cy = c.p[5];
                break;
            case PathCmd::Op::Close:
                cairo_close_path(cr);
                // Closing moves the current point back to the start of the subpath, and a
                // following quadratic curve must begin there.
                if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &cx, &cy);
                break;
        }
    }
}

namespace {
// One per thread: the renderer's band workers may ask for geometry too.
struct GeometryContext {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ~GeometryContext() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};
}  // namespace

cairo_t* geometryContext() {
    // The context belongs to the thread, so callers must not destroy it; its path and settings
    // persist between calls.
    thread_local GeometryContext context;
    return context.cr;
}

}  // namespace rt
