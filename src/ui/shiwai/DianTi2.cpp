/*
 * Runs the placement tests for a flight that falls to the left, with one table read from right to
 * left. Dolls are matched by their point, items by their right edge and bottom. The level methods
 * repeat the match to find the resting height, and keep the given height when no row matches.
 */
#include "ui/shiwai/DianTi2.h"

namespace ui::shiwai {

const std::vector<DianTi2::Step>& DianTi2::steps() {
    static const std::vector<Step> rows{{-378, -40}, {-500, 40},  {-622, 108}, {-745, 180},
                                        {-868, 243}, {-995, 307}, {-1123, 375}};
    return rows;
}

DianTi2::DianTi2() : Stairs("ui.shiwai.DianTi2") {}

std::optional<size_t> DianTi2::match(double x, double y) {
    const auto& rows = steps();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Limits fall with the index, so x must lie right of the limit: (-450, 30) fails at -378
        // and matches -500, since 30 < 60.
        if (x > rows[i].first && y < rows[i].second + 20) return i;
    }
    return std::nullopt;
}

bool DianTi2::takesPerson(rt::Point p) const {
    if (p.y < -90 && ((p.x > -250 && p.x < 305) || (p.x > 880 && p.x < 1051))) return true;
    return p.x > -1123 && p.x < -250 && match(p.x, p.y).has_value();
}

bool DianTi2::takesItem(const rt::Rect& r) const {
    if (r.bottom() < -110 && ((r.right() > -257 && r.right() < 317) || (r.left() > 855 && r.right() < 1112)))
        return true;
    if (r.left() < -250) {
        std::optional<size_t> row = match(r.right(), r.bottom());
        if (!row) return false;
        // With right -450 and bottom 100 row 2 matches, but the limit before it is -500, so the
        // item is refused.
        return *row == 0 || r.right() < steps()[*row - 1].first;
    }
    return false;
}

double DianTi2::personLevel(rt::Point p) const {
    if (p.x > -250) return -120;
    if (auto row = match(p.x, p.y)) return steps()[*row].second;
    return p.y;
}

double DianTi2::itemLevel(const rt::Rect& r) const {
    if (r.left() > -257) return -120;
    if (auto row = match(r.right(), r.bottom())) return steps()[*row].second;
    return r.bottom();
}

}  // namespace ui::shiwai
