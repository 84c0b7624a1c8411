#pragma once
#include <memory>

#include "ui/base/DropContainer.h"

namespace ui::yamaxun {

// A stepping stone in the river: a doll stands on it, an item lies on it,
// each left where it was dropped.
class StoneC : public ui::base::DropContainer {
public:
    static constexpr double ITEM_LINE = -28;

    StoneC();

    // What stands on the stone, over its art; searched for nested targets.
    std::shared_ptr<rt::Sprite> container;

    rt::Rect getPlaceArea() override { return {-64, -21, 143, 52}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

}  // namespace ui::yamaxun
