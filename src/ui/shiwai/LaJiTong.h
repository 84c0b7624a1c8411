#pragma once
#include "ui/base/DropContainer.h"

namespace ui::shiwai {

// The hall's rubbish bin. Unlike the generic bin it takes clothes, coins and
// gift boxes too, but only what covers half its mouth; a swallowed item is
// lifted, shrinks into the bin and is sent back to its birth place. One that
// has no way back is removed for good.
class LaJiTong : public ui::base::DropContainer {
public:
    static constexpr double LIFT = 100;
    static constexpr double LIFT_SECONDS = 0.2;
    static constexpr double SHRINK_SECONDS = 0.5;
    static rt::Rect mouthRect() { return {-67, -181, 134, 124}; }
    static rt::Point swallowPoint() { return {-4, -85}; }

    LaJiTong();

    rt::Rect getPlaceArea() override { return {-77, -84, 155, 167}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::shiwai
