#pragma once
#include <array>
#include <memory>

#include "ui/base/DropContainer.h"
#include "ui/shiwai/SeatLayer.h"

namespace ui::shiwai {

// The hall's three-seat sofa: each seat holds one occupant, and what sits on a
// seat is offered drops before the sofa. A newcomer puts the old occupant of
// its seat out by (30, 50).
class ThreeSofas : public ui::base::DropContainer {
public:
    static constexpr std::array<double, 3> SEAT_X{-200, 0, 209};
    static constexpr double SEAT_Y = 30;

    ThreeSofas();

    // Left, middle, right.
    std::array<std::shared_ptr<SeatLayer>, 3> seats;

    rt::Rect getPlaceArea() override { return {-331, -125, 663, 252}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The seat nearest to x (the further left on a tie).
    static int seatFor(double x);
};

}  // namespace ui::shiwai
