#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::nanji {

// The cabin's sofa: one cushion against its back and one occupant on its
// seat; a newcomer pushes the earlier one off. Whoever sits there is offered
// drops first.
class MuWuSofa : public ui::base::DropContainer {
public:
    static constexpr rt::Point CUSHION_AT{-5, -33};
    static constexpr rt::Point SEAT_AT{-2, 76};
    static constexpr double ITEM_FOOT = 27;

    MuWuSofa();

    std::shared_ptr<rt::Container> cushionLayer, seatLayer;

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

private:
    void pushOff(rt::Container& layer, const rt::Point& by, const ui::base::InteractiveObj* keep);
};

}  // namespace ui::nanji
