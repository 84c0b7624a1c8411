/*
 * Answers placement tests for the stairs from two step tables and a few fixed landing ranges. The
 * takes methods say whether a doll's point or an item's rectangle is accepted; the level methods
 * turn the same input into a resting height. On the flight both go through match, so a change to a
 * table alters acceptance and height together.
 */
#include "ui/shiwai/DianTi1.h"

namespace ui::shiwai {

namespace {
constexpr double LANDING_X = 363;       // persons left of it stand on the landing
constexpr double ITEM_LANDING_X = 366;  // items whose left edge is left of it
constexpr double FOOT_X = 1220;         // persons right of it stand at the flight's foot
constexpr double FOOT_Y = 380;
}  // namespace

const std::vector<DianTi1::Step>& DianTi1::personSteps() {
    static const std::vector<Step> steps{{480, -89}, {590, -10},  {594, -16},  {720, 54},  {834, 131},
                                         {957, 207}, {1082, 268}, {1206, 337}, {1336, 379}};
    return steps;
}

const std::vector<DianTi1::Step>& DianTi1::itemSteps() {
    static const std::vector<Step> steps{{479, -95}, {600, -16},  {727, 58},   {852, 133},
                                         {981, 206}, {1102, 269}, {1230, 336}, {1352, 373}};
    return steps;
}

DianTi1::DianTi1() : Stairs("ui.shiwai.DianTi1") {}

std::optional<size_t> DianTi1::match(const std::vector<Step>& steps, double x, double y) {
    for (size_t i = 0; i < steps.size(); ++i) {
        // Going down the table, the first hit is the highest step whose tolerance of 20 still
        // covers y: for a doll at (500, 0) the limit 480 fails, then 590 matches because 0 < 10,
        // which gives level -10.
        if (x < steps[i].first && y < steps[i].second + 20) return i;
    }
    return std::nullopt;
}

bool DianTi1::takesPerson(rt::Point p) const {
    if (p.x > -1094 && p.x < LANDING_X && p.y < -88) return true;
    return p.x > LANDING_X && p.x < 1326 && match(personSteps(), p.x, p.y).has_value();
}

bool DianTi1::takesItem(const rt::Rect& r) const {
    if (r.left() > -1130 && r.right() < -752 && r.bottom() < -88) return true;
    if (r.left() > -155 && r.left() < ITEM_LANDING_X && r.bottom() < -88) return true;
    if (r.left() > ITEM_LANDING_X) {
        // At left 500 and bottom 50 the match is row 2, but the limit of row 1 is 600, so the item
        // is refused.
        std::optional<size_t> row = match(itemSteps(), r.left(), r.bottom());
        if (!row) return false;
        // Over the body of the flight (left of the step before) is refused.
        return *row == 0 || r.left() > itemSteps()[*row - 1].first;
    }
    return false;
}

double DianTi1::personLevel(rt::Point p) const {
    double level = p.y;
    if (p.x < LANDING_X) {
        level = -110;
    } else if (auto row = match(personSteps(), p.x, p.y)) {
        level = personSteps()[*row].second;
    }
    // Past FOOT_X the floor height wins over the table: x 1250 could otherwise rest at 379.
    if (p.x > FOOT_X) level = FOOT_Y;
    return level;
}

double DianTi1::itemLevel(const rt::Rect& r) const {
    if (r.left() < ITEM_LANDING_X) return -105;
    if (auto row = match(itemSteps(), r.left(), r.bottom())) return itemSteps()[*row].second;
    return r.bottom();
}

}  // namespace ui::shiwai
