/*
 * Collects drawing calls into a list of items and answers where they lie and whether a point hits
 * them. The style calls only store a pending fill and stroke; the next path command makes
 * current() start an item with them, and moveTo, lineTo and curveTo keep adding to that item while
 * open_ holds. Content changes pass through touch(), so the version and the cached box follow the
 * items. bounds() and hitTest() replay the stored paths through a cairo context used only for
 * geometry.
 */
#include "rt/display/Graphics.h"

#include <algorithm>

#include "rt/display/CairoPath.h"

namespace rt {

void Graphics::touch() {
    ++version_;
    bounds_.reset();
}

// Drops the pending styles too, so a path drawn next without a new beginFill or lineStyle has
// neither fill nor stroke.
void Graphics::clear() {
    items_.clear();
    fill_.reset();
    stroke_.reset();
    open_ = false;
    touch();
}

// Closing the open item leaves what is already drawn with its old fill. No touch() here: nothing
// visible changes until a path command arrives, so render caches stay valid.
void Graphics::beginFill(uint32_t rgb, double alpha) {
    fill_ = Fill::solid(rgb, std::clamp(alpha, 0.0, 1.0));
    open_ = false;
}

void Graphics::beginGradientFill(const Fill& fill) {
    fill_ = fill;
    open_ = false;
}

void Graphics::endFill() {
    fill_.reset();
    open_ = false;
}

void Graphics::lineStyle(double width, uint32_t rgb, double alpha) {
    if (width <= 0)
        stroke_.reset();
    else
        stroke_ = Stroke{width, rgb, std::clamp(alpha, 0.0, 1.0)};
    open_ = false;
}

// The item takes a copy of the pending styles when it is made. The reference holds only until
// items_ next grows, so callers append their command at once. Calling touch() before that append
// is enough, as nothing reads the bounds in between.
GraphicsItem& Graphics::current() {
    if (!open_ || items_.empty()) {
        GraphicsItem item;
        item.fill = fill_;
        item.stroke = stroke_;
        items_.push_back(std::move(item));
        open_ = true;
    }
    touch();
    return items_.back();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    open_ = false;
    current().path.rect(x, y, w, h);
    open_ = false;
}

// A negative ellipseH stands for "same as ellipseW". Corners are circular, so the smaller of the
// two diameters is halved: 20 and 10 give a radius of 5. Path::roundRect limits it further to fit
// the box.
void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH) {
    open_ = false;
    double r = (ellipseH < 0 ? ellipseW : std::min(ellipseW, ellipseH)) / 2;
    current().path.roundRect(x, y, w, h, r);
    open_ = false;
}

void Graphics::drawCircle(double x, double y, double r) {
    open_ = false;
    current().path.ellipse(x, y, r, r);
    open_ = false;
}

// Turns the box into a centre and radii: (10, 20, 40, 30) becomes centre (30, 35) with radii 20
// and 15.
void Graphics::drawEllipse(double x, double y, double w, double h) {
    open_ = false;
    current().path.ellipse(x + w / 2, y + h / 2, w / 2, h / 2);
    open_ = false;
}

void Graphics::moveTo(double x, double y) {
    current().path.moveTo(x, y);
}
void Graphics::lineTo(double x, double y) {
    current().path.lineTo(x, y);
}
void Graphics::curveTo(double cx, double cy, double x, double y) {
    current().path.quadTo(cx, cy, x, y);
}

// The item comes with its own styles; the pending ones are not applied to it, and a following
// lineTo starts another item.
void Graphics::addItem(GraphicsItem item) {
    open_ = false;
    items_.push_back(std::move(item));
    touch();
}

bool isSolidRectangle(const Graphics& g, const Rect& box) {
    if (g.items().size() != 1) return false;
    const GraphicsItem& item = g.items().front();
    if (!item.fill || item.fill->kind != Fill::Kind::Solid || (item.stroke && item.stroke->width > 0)) return false;
    const PathCmd* last = nullptr;
    for (const auto& cmd : item.path.cmds) {
        if (cmd.op == PathCmd::Op::Close) continue;
        if (cmd.op != PathCmd::Op::Move && cmd.op != PathCmd::Op::Line) return false;
        const double x = cmd.p[0], y = cmd.p[1];
        // Compared exactly, without tolerance: each point must be a corner of box. A box edge that
        // differs by rounding gives false.
        if ((x != box.x && x != box.right()) || (y != box.y && y != box.bottom())) return false;
        if (last && cmd.op == PathCmd::Op::Line && x != last->p[0] && y != last->p[1]) return false;
        last = &cmd;
    }
    return true;
}

Rect Graphics::bounds() const {
    if (bounds_) return *bounds_;
    cairo_t* cr = geometryContext();
    Rect out;
    for (const auto& item : items_) {
        if (item.path.empty() || (!item.fill && !item.stroke)) continue;
        cairo_new_path(cr);
        appendCairoPath(cr, item.path);
        double x1, y1, x2, y2;
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        Rect r{x1, y1, x2 - x1, y2 - y1};
        // Cairo's path extents leave the stroke out, so half its width is added on each side: a
        // line from (0, 0) to (10, 0) of width 4 gets the box (-2, -2, 14, 4).
        if (item.stroke) {
            double h = item.stroke->width / 2;
            r = {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
        }
        // A zero-area fill (a line) still has a place; keep a box of it.
        if (r.width <= 0) r.width = 1e-9;
        if (r.height <= 0) r.height = 1e-9;
        out = out.united(r);
    }
    cairo_new_path(cr);
    bounds_ = out;
    return out;
}

// The cached box rules out most distant points before any path is rebuilt. Items are tried from
// the last drawn back, stopping at the first hit.
bool Graphics::hitTest(const Point& p) const {
    if (items_.empty()) return false;
    Rect b = bounds();
    if (p.x < b.x || p.y < b.y || p.x > b.right() || p.y > b.bottom()) return false;
    cairo_t* cr = geometryContext();
    bool hit = false;
    for (auto it = items_.rbegin(); it != items_.rend() && !hit; ++it) {
        if (it->path.empty()) continue;
        cairo_new_path(cr);
        appendCairoPath(cr, it->path);
        if (it->fill) {
            // Set for each filled item because the context keeps the rule of the one before.
            cairo_set_fill_rule(cr, it->evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            hit = cairo_in_fill(cr, p.x, p.y);
        }
        if (!hit && it->stroke) {
            cairo_set_line_width(cr, it->stroke->width);
            hit = cairo_in_stroke(cr, p.x, p.y);
        }
    }
    cairo_new_path(cr);
    return hit;
}

}  // namespace rt
