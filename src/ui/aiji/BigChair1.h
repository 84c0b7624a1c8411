#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::aiji {

// The bench by the rabbit puzzle (BigChair1): it holds the puzzle's three
// loose pieces at the start and takes any item but persons onto its seat.
class BigChair1 : public ui::base::DropContainer {
public:
    static constexpr double FOOT_MIN = -4, FOOT_MAX = 35;

    BigChair1();
    // What lies on the bench; not searched for nested targets.
    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-233, -10, 461, 141}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::aiji
