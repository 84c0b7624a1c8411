#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"

namespace rt {

struct GradientStop {
    double offset = 0;  // 0..1
    uint32_t rgb = 0;
    double alpha = 1;
};

struct Fill {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    uint32_t rgb = 0;
    double alpha = 1;
    std::vector<GradientStop> stops;
    // Linear: (x0, y0) to (x1, y1). Radial: circle (x0, y0, r0) to (x1, y1, r1).
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;

    static Fill solid(uint32_t rgb, double alpha = 1) {
        Fill f;
        f.rgb = rgb;
        f.alpha = alpha;
        return f;
    }
};

struct Stroke {
    double width = 1;
    uint32_t rgb = 0;
    double alpha = 1;
};

struct PathCmd {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op;
    double p[6] = {0, 0, 0, 0, 0, 0};
};

class Path {
public:
    std::vector<PathCmd> cmds;

    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    Path& quadTo(double cx, double cy, double x, double y);
    Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& close();

    Path& rect(double x, double y, double w, double h);
    Path& roundRect(double x, double y, double w, double h, double radius);
    Path& ellipse(double cx, double cy, double rx, double ry);
    Path& polygon(const std::vector<Point>& pts);
    // SVG path data (M L H V C S Q T A Z, absolute and relative). Returns
    // false with a message on malformed data, on a coordinate or radius
    // beyond +-maxCoord, or on an arc whose numbers overflow; nothing is
    // appended then.
    bool appendSvg(const std::string& data, std::string* error = nullptr, double maxCoord = kMaxSvgCoord);
    static constexpr double kMaxSvgCoord = 1e6;

    bool empty() const { return cmds.empty(); }
};

struct GraphicsItem {
    Path path;
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;
    bool evenOdd = false;
};

// Vector content of a shape or container: drawn beneath a container's
// children, counted as pieces for hits and bounds.
class Graphics {
public:
    void clear();
    void beginFill(uint32_t rgb, double alpha = 1);
    void beginGradientFill(const Fill& fill);
    void endFill();
    void lineStyle(double width, uint32_t rgb = 0, double alpha = 1);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);  // bounding box, as drawn by editors
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void addItem(GraphicsItem item);

    const std::vector<GraphicsItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    // Box around every item in local units (strokes included); empty when none.
    Rect bounds() const;
    // Whether a local point lies on a filled area (any alpha) or a stroke.
    bool hitTest(const Point& p) const;
    // Changes whenever the content changes (render caches key on it).
    uint64_t version() const { return version_; }

private:
    void touch();
    GraphicsItem& current();

    std::vector<GraphicsItem> items_;
    std::optional<Fill> fill_;
    std::optional<Stroke> stroke_;
    bool open_ = false;  // the last item still takes moveTo/lineTo
    uint64_t version_ = 0;
    mutable std::optional<Rect> bounds_;
};

// Whether g, whose bounds are box, is one solid axis-aligned rectangle,
// filled and not stroked (a flat veil): drawn anywhere it covers, it is its
// colour there.
bool isSolidRectangle(const Graphics& g, const Rect& box);

}  // namespace rt
