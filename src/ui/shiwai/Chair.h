#pragma once
#include <memory>

#include "ui/base/DropContainer.h"
#include "ui/shiwai/SeatLayer.h"

namespace ui::shiwai {

// A hall chair: one occupant, a doll sitting or an item standing on the seat.
// A newcomer puts the old occupant out, 100 units to the right.
class Chair : public ui::base::DropContainer {
public:
    static constexpr double PUT_OUT_X = 100;

    Chair();

    std::shared_ptr<SeatLayer> container;

    rt::Rect getPlaceArea() override { return {-101, -122, 202, 244}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::shiwai
