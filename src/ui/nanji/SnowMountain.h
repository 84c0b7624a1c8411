#pragma once
#include <array>

#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The snowy hill with its ropes: a person dropped near a rope point hangs on
// that rope (the first point of the list that reaches it), else on the long
// rope; once there it is told "OnRope" with its side.
class SnowMountain : public ui::base::DropContainer {
public:
    static constexpr std::array<rt::Point, 7> ROPE_POINTS{
        {{-333, -7}, {-96, -259}, {-90, 14}, {-7, -122}, {27, 131}, {-69, 281}, {288, -31}}};
    static constexpr double LONG_ROPE_X = 144;
    static constexpr double LONG_ROPE_TOP = -109;
    static constexpr double LONG_ROPE_BOTTOM = 244;
    static constexpr double REACH = 150;
    static constexpr double HANG_SIDE = 25;
    static constexpr double HANG_DROP = 90;

    SnowMountain();

    rt::Rect getPlaceArea() override { return {-511, 162, 1080, 162}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The rope point whose window holds p (its index), -1 for the long rope,
    // -2 for none.
    static int ropeFor(const rt::Point& p);
    // Where a person dropped at p hangs, and whether on the left of its rope.
    static rt::Point hangPoint(const rt::Point& p, bool& left);
};

}  // namespace ui::nanji
