#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

// The tree house up the big tree with a ladder of three rungs: dolls stand in
// the house or on a rung, items lie on the house floor. A coin lies on the
// floor from the start.
class TreeHouseWithLadder : public ui::base::DropContainer {
public:
    static constexpr double LADDER_TOP = 186;  // a doll at or below this line goes onto the ladder
    static constexpr double FLOOR_TOP = 127, FLOOR_BOTTOM = 157;
    static constexpr double RUNG_TOP = 257, RUNG_MIDDLE = 394, RUNG_BOTTOM = 533;

    TreeHouseWithLadder();

    std::shared_ptr<rt::Sprite> bottomLayer;  // the house floor, behind the art
    std::shared_ptr<rt::Sprite> frontLayer;   // the ladder, over the art

    rt::Rect getPlaceArea() override { return {-147, 100, 275, 172}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The rung a doll let go at y stands on.
    static double rungFor(double y);
};

}  // namespace ui::yamaxun
