#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

// The log bench: dolls and items sit on its seat line; what sits there can
// itself take drops. A press on the bench rocks it once.
class TreeSeat : public ui::base::DropContainer {
public:
    static constexpr double SEAT_LINE = -34;

    TreeSeat();

    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-237, -98, 472, 145}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::yamaxun
